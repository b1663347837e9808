// SPDX-License-Identifier: MIT
// Every build answers the batch and the edge inputs with the bytes and exit statuses stored
// beside the tests, a NaN's sign apart: so a cross build checks itself, with no native build.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "plan_digests.h"
#include "plan_inputs.h"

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

TEST(StoredBatch, WritesTheStoredBytesInEveryBlockOfRounds)
{
    const std::vector<named_digest> got =
        batch_digests(run_as_the_program(batch_input(batch_ordinary_plans)));
    std::map<std::string, std::string> expected = stored_batch();
    ASSERT_FALSE(expected.empty()) << "no digest of the batch is stored";
    for (const auto& [name, digest] : got) {
        const auto found = expected.find(name);
        if (found == expected.end()) {
            ADD_FAILURE() << "the batch wrote " << name << ", which no stored digest names";
            continue;
        }
        EXPECT_EQ(digest, found->second) << "the batch's " << name << " differ";
        expected.erase(found);
    }
    for (const auto& [name, digest] : expected)
        ADD_FAILURE() << "the batch wrote no " << name;
}

TEST(PlanDigest, TakesANaNsSignForNoDifferenceAndAnyOtherByteForOne)
{
    EXPECT_EQ(digest_of("cost -nan, -nan dollars"), digest_of("cost nan, nan dollars"));
    EXPECT_NE(digest_of("cost -nan dollars"), digest_of("cost nan dollar"));
    EXPECT_NE(digest_of("cost -1 dollars"), digest_of("cost 1 dollars"));
}

// A run of `rounds` rounds, round `changed` of them unlike the others.
program_run rounds_with_one_changed(int rounds, int changed)
{
    program_run run{"", 0};
    for (int round = 1; round <= rounds; ++round)
        run.output += std::string("\n\nWelcome to the ...") + (round == changed ? "y" : "n");
    return run;
}

TEST(PlanDigest, NamesTheBlockOfRoundsThatDiffers)
{
    const std::vector<named_digest> alike = batch_digests(rounds_with_one_changed(2500, 0));
    const std::vector<named_digest> unlike = batch_digests(rounds_with_one_changed(2500, 1500));
    ASSERT_EQ(alike.size(), 3u);
    ASSERT_EQ(unlike.size(), 3u);
    EXPECT_EQ(alike[1].first, "batch_rounds_1001_to_2000");
    EXPECT_EQ(alike[2].first, "batch_rounds_2001_to_2500");
    EXPECT_EQ(alike[0], unlike[0]);
    EXPECT_NE(alike[1].second, unlike[1].second);
    EXPECT_EQ(alike[2], unlike[2]);
    program_run failed = rounds_with_one_changed(2500, 0);
    failed.status = 1;
    EXPECT_NE(batch_digests(failed)[2].second, alike[2].second) << "the status counts in the last";
}

class StoredEdgePlans : public testing::TestWithParam<named_input> {};

TEST_P(StoredEdgePlans, WriteTheStoredBytesAndStatus)
{
    const named_input& input = GetParam();
    const auto found = stored().find(input.name);
    ASSERT_NE(found, stored().end()) << "no digest is stored for " << input.name;
    EXPECT_EQ(run_digest(run_as_the_program(input.text)), found->second)
        << input.name << " differs, input: " << input.text.substr(0, 120)
        << (input.text.size() > 120 ? "..." : "");
}

INSTANTIATE_TEST_SUITE_P(, StoredEdgePlans, testing::ValuesIn(edge_inputs()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
