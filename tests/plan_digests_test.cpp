// SPDX-License-Identifier: MIT
// Every build answers the batch and the edge inputs with the plans and exit statuses stored
// beside the tests: so a cross build checks itself, with no native build.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "plan_digests.h"
#include "plan_inputs.h"
#include "plan_summary.h"

// Names an input in GoogleTest's messages.
void PrintTo(const named_input& input, std::ostream* os)
{
    *os << input.name;
}

namespace {

const std::map<std::string, std::string>& stored()
{
    static const std::map<std::string, std::string> digests =
        stored_digests(TALLOWICK_PLAN_DIGESTS);
    return digests;
}

// The stored digests of the batch's blocks of rounds.
std::map<std::string, std::string> stored_batch()
{
    std::map<std::string, std::string> batch;
    for (const auto& [name, digest] : stored())
        if (name.starts_with("batch_"))
            batch.emplace(name, digest);
    return batch;
}

// The line of `input` that answers round `round`, from 0: the batch answers a round a line.
std::string line_of(const std::string& input, std::size_t round)
{
    std::istringstream lines(input);
    std::string line;
    for (std::size_t i = 0; i <= round && std::getline(lines, line); ++i) {}
    return line;
}

// Which round of a block that differs is the first to, what it was asked and what it shows.
std::string first_difference(const std::string& block, std::size_t first_round,
                             const std::string& stored, const std::string& got,
                             const std::string& input, const std::vector<std::string>& rounds)
{
    const std::size_t in_block = first_differing_round(stored, got);
    if (in_block == rounds_per_block)
        return "no round's own digits differ, the block's as a whole do";
    const std::size_t round = first_round + in_block;
    std::ostringstream text;
    text << "round " << round + 1 << " is the first of " << block << " to differ: answers \""
         << line_of(input, round)
         << "\"\n  this build shows: " << (round < rounds.size() ? rounds[round] : "no such round");
    return text.str();
}

TEST(StoredBatch, ShowsTheStoredPlanInEveryBlockOfRounds)
{
    const std::string input = batch_input(batch_ordinary_plans);
    const program_run run = run_as_the_program(input);
    const std::vector<std::string> rounds = round_summaries(run.output);
    std::map<std::string, std::string> expected = stored_batch();
    ASSERT_FALSE(expected.empty()) << "no digest of the batch is stored";
    std::size_t first_round = 0;
    for (const auto& [name, digest] : batch_digests(run)) {
        const auto found = expected.find(name);
        if (found == expected.end()) {
            ADD_FAILURE() << "the batch wrote " << name << ", which no stored digest names";
        } else {
            EXPECT_TRUE(digest == found->second)
                << first_difference(name, first_round, found->second, digest, input, rounds);
            expected.erase(found);
        }
        first_round += rounds_per_block;
    }
    for (const auto& [name, digest] : expected)
        ADD_FAILURE() << "the batch wrote no " << name;
}

// `rounds` rounds of the typical plan, round `changed` of them (from 1) charged a dollar more
// a case.
std::string rounds_with_one_changed(int rounds, int changed)
{
    std::string input;
    for (int round = 1; round <= rounds; ++round)
        input += std::string("5 30 3 4 2 20 ") + (round == changed ? "26" : "25") +
                 (round < rounds ? " y\n" : " n\n");
    return input;
}

TEST(PlanDigest, NamesTheBlockAndTheRoundThatDiffer)
{
    const std::string alike_input = rounds_with_one_changed(2500, 0);
    const std::vector<named_digest> alike = batch_digests(run_as_the_program(alike_input));
    const std::vector<named_digest> unlike =
        batch_digests(run_as_the_program(rounds_with_one_changed(2500, 1500)));
    ASSERT_EQ(alike.size(), 3u);
    ASSERT_EQ(unlike.size(), 3u);
    EXPECT_EQ(alike[1].first, "batch_rounds_1001_to_2000");
    EXPECT_EQ(alike[2].first, "batch_rounds_2001_to_2500");
    EXPECT_EQ(alike[0], unlike[0]);
    EXPECT_NE(alike[1].second, unlike[1].second);
    EXPECT_EQ(alike[2], unlike[2]);
    EXPECT_EQ(first_differing_round(alike[1].second, unlike[1].second), 499u);
    EXPECT_EQ(first_differing_round(alike[1].second, alike[1].second), rounds_per_block);
    program_run failed = run_as_the_program(alike_input);
    failed.status = 1;
    EXPECT_NE(batch_digests(failed)[2].second, alike[2].second) << "the status counts in the last";
    EXPECT_EQ(batch_digests(failed)[1], alike[1]) << "and only there";
}

// Each part of a run's digest on a line of its own.
std::string as_lines(const std::string& digest)
{
    std::string lines = "\n    " + digest;
    for (auto at = lines.find("; "); at != std::string::npos; at = lines.find("; ", at))
        lines.replace(at, 2, "\n    ");
    return lines;
}

class StoredEdgePlans : public testing::TestWithParam<named_input> {};

TEST_P(StoredEdgePlans, ShowTheStoredPlanAndStatus)
{
    const named_input& input = GetParam();
    const auto found = stored().find(input.name);
    ASSERT_NE(found, stored().end()) << "no digest is stored for " << input.name;
    const std::string text = input.make();
    const std::string got = run_digest(run_as_the_program(text));
    EXPECT_EQ(got, found->second) << input.name << " differs, input: " << text.substr(0, 120)
                                  << (text.size() > 120 ? "..." : "")
                                  << "\n  stored:" << as_lines(found->second)
                                  << "\n  this build:" << as_lines(got);
}

INSTANTIATE_TEST_SUITE_P(, StoredEdgePlans, testing::ValuesIn(edge_inputs()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
