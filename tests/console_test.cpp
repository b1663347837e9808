// SPDX-License-Identifier: MIT
// The console pieces: remark shape and free-entry cheer.
#include <gtest/gtest.h>

#include <sstream>

#include "console/free_entry_cheer.h"
#include "console/print_remark.h"
#include "test_support.h"

namespace {

TEST(PrintRemark, StandsOnItsOwnLineAfterAnEmptyOne)
{
    std::ostringstream out;
    print_remark(out, "Now that's a party!");
    EXPECT_EQ(out.str(), "\n" WHITE "Now that's a party!\n");
}

TEST(FreeEntryCheer, ColoursEachCharacterButTheBlank)
{
    std::ostringstream out;
    free_entry_cheer(out);
    EXPECT_EQ(out.str(), expected_cheer);
}

}  // namespace
