// SPDX-License-Identifier: MIT
// Every build answers the batch and the edge inputs with the bytes and exit statuses stored
// beside the tests, a NaN's sign apart: so a cross build checks itself, with no native build.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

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
