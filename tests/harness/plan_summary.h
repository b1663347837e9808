// SPDX-License-Identifier: MIT
// Reads a run's output back into the plans it shows, in the program's own terms: the remark
// band each answer drew and the report's numbers, not the wording, which the transcripts pin.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// One line a round, such as "bands 2 3 4 2 3 2 2, cases 13, cost $215.00": for each question
// in turn the bands its remarks came from (counted from 1 in the order they are tested,
// "cheer" for the free door's cheer, "-" for none), then the case count and the money amount
// as written, in the colour that makes it a cost or a takings ("no money line" when there is
// none), a NaN's sign left out: it is the processor's.
std::vector<std::string> round_summaries(std::string_view output);
