// SPDX-License-Identifier: MIT
// Runs the real program, started by the command given (through the build's emulator where it
// has one), on the typical plan, the batch's first blocks of rounds or the edge answers, and
// compares what it writes with the bytes the tests pin or with the stored digests.
// Usage: compare_program_plans typical|batch|edges STORED-DIGESTS PROGRAM [ARGUMENT...]
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "plan_digests.h"
#include "plan_inputs.h"
#include "test_support.h"

namespace {

using command_line = std::vector<std::string>;
using digest_table = std::map<std::string, std::string>;

// The README's evening, typed on one line: every byte as the in-process dialogue writes it,
// which the transcripts pin.
bool writes_the_typical_plan(const command_line& program, const digest_table&)
{
    const program_run run = run_as_a_child(program, "5 30 3 4 2 20 25 n\n");
    if (run.output == typical_cycle && run.status == 0)
        return true;
    std::size_t differs = 0;
    while (differs < run.output.size() && differs < typical_cycle.size() &&
           run.output[differs] == typical_cycle[differs])
        ++differs;
    std::cerr << "The typical plan exited " << run.status << " and wrote " << run.output.size()
              << " bytes, " << typical_cycle.size() << " wanted, the first difference at byte "
              << differs << ":\n"
              << run.output << '\n';
    return false;
}

// Whether `digest` is what the stored file holds for `name`, saying so where it is not.
bool matches_stored(const digest_table& stored, const std::string& name, const std::string& digest)
{
    const auto found = stored.find(name);
    if (found == stored.end()) {
        std::cerr << "No digest is stored for " << name << '\n';
        return false;
    }
    if (found->second == digest)
        return true;
    std::cerr << "The program's " << name << " digest to " << digest << ", the stored to "
              << found->second << '\n';
    return false;
}

// The batch's first two blocks of rounds in one run, a round more so that both are whole.
bool writes_the_stored_batch_blocks(const command_line& program, const digest_table& stored)
{
    constexpr std::size_t whole_blocks = 2;
    const int ordinary_plans =
        static_cast<int>(whole_blocks * rounds_per_block) + 1 - batch_overflowing_plans;
    const std::vector<named_digest> digests =
        batch_digests(run_as_a_child(program, batch_input(ordinary_plans)));
    if (digests.size() != whole_blocks + 1) {
        std::cerr << "The batch's run was cut into " << digests.size() << " blocks, "
                  << whole_blocks + 1 << " wanted\n";
        return false;
    }
    bool alike = true;
    for (std::size_t block = 0; block < whole_blocks; ++block)
        alike = matches_stored(stored, digests[block].first, digests[block].second) && alike;
    return alike;
}

bool writes_the_stored_edge_plans(const command_line& program, const digest_table& stored)
{
    bool alike = true;
    for (const named_input& input : edge_inputs()) {
        const program_run run = run_as_a_child(program, input.make());
        alike = matches_stored(stored, input.name, run_digest(run)) && alike;
    }
    return alike;
}

using comparison = bool (*)(const command_line&, const digest_table&);
const std::map<std::string, comparison> comparisons = {
    {"typical", writes_the_typical_plan},
    {"batch", writes_the_stored_batch_blocks},
    {"edges", writes_the_stored_edge_plans},
};

}  // namespace

int main(int argc, char** argv)
{
    const auto chosen = argc > 3 ? comparisons.find(argv[1]) : comparisons.end();
    if (chosen == comparisons.end()) {
        std::cerr << "Usage: compare_program_plans typical|batch|edges STORED-DIGESTS PROGRAM "
                     "[ARGUMENT...]\n";
        return 2;
    }
    const command_line program(argv + 3, argv + argc);
    return chosen->second(program, stored_digests(argv[2])) ? 0 : 1;
}
