// SPDX-License-Identifier: MIT
// The dialogue's wording, pinned once where a reader sees it: each transcript under
// tests/transcripts/ is what `tallowick | cat -v` shows for its answers, and a line break.
#include <gtest/gtest.h>

#include <string>

#include "named_cases.h"
#include "test_support.h"

namespace {

// The bytes as cat -v shows them: a control character as a caret and the character 64 above
// it (ESC as ^[), DEL as ^?, a byte past 127 as M- and the byte 128 below it.
std::string as_cat_v_shows(const std::string& bytes)
{
    std::string shown;
    for (const char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        const bool meta = byte >= 128;
        if (meta) {
            shown += "M-";
            byte -= 128;
        }
        if ((!meta && (byte == '\n' || byte == '\t')) || (byte >= 32 && byte < 127))
            shown += static_cast<char>(byte);
        else
            shown += {'^', static_cast<char>(byte == 127 ? '?' : byte + 64)};
    }
    return shown;
}

TEST(CatVShows, EscapesAsCaretsAndHighBytesAsMeta)
{
    EXPECT_EQ(as_cat_v_shows("\x1b[32;1mA\tb\n\x7f\x01\xe9\x89\x8a"),
              "^[[32;1mA\tb\n^?^AM-iM-^IM-^J");
}

struct transcript_case {
    const char* name;
    const char* file;
    std::string answers;
};

class Transcript : public testing::TestWithParam<transcript_case> {};

TEST_P(Transcript, ShowsEveryByteTheDialogueWrites)
{
    const transcript_case& c = GetParam();
    const std::string path = std::string(TALLOWICK_TRANSCRIPTS) + "/" + c.file;
    const std::string stored = file_contents(path);
    ASSERT_FALSE(stored.empty()) << "no transcript in " << path;
    const dialogue_run run = run_dialogue_on(c.answers);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(as_cat_v_shows(run.output) + "\n", stored)
        << "regenerate: printf '" << c.answers.substr(0, c.answers.size() - 1)
        << "\\n' | build-check/tallowick | cat -v > " << path << "; echo >> " << path;
}

// The typical evening: the greeting, every prompt, a remark on each answer, a cost. The free
// door of a lonely host with a well stocked bar: the cheer, the lowest bands, a negative count
// of cases and a takings.
INSTANTIATE_TEST_SUITE_P(
    Evenings, Transcript,
    testing::Values(transcript_case{"Typical", "typical.txt", "5 30 3 4 2 20 25 n\n"},
                    transcript_case{"FreeDoorAndTakings", "free_door.txt", "0 1 1 1 5 0 25 n\n"}),
    case_name);

}  // namespace
