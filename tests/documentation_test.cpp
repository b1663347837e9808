// SPDX-License-Identifier: MIT
// Every example in the README and the manual page, run against the built program as a user
// types it, and compared with the output and the exit status the documentation shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "documented_examples.h"
#include "program_runner.h"
#include "test_support.h"

namespace {

// The manual page as a reader sees it, without bold or underlining.
std::string formatted_manual()
{
    const std::string command =
        "groff -man -Tutf8 -P-c -P-b -P-u '" TALLOWICK_SOURCE_DIR "/man/tallowick.1'";
    const std::unique_ptr<FILE, int (*)(FILE*)> groff(popen(command.c_str(), "r"), pclose);
    std::string text;
    char chunk[4096];
    for (std::size_t got; groff && (got = fread(chunk, 1, sizeof chunk, groff.get())) > 0;)
        text.append(chunk, got);
    return text;
}

std::string joined_lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The program at a terminal: the transcript shows each answer typed after its question, on
// the same line; they are piped in at once, and the output must read as the transcript
// without them.
void expect_transcript(const documented_example& example, const std::filesystem::path& folder)
{
    const std::vector<std::string> answers = typed_answers(example.shown, questions);
    std::string typed;
    for (const std::string& answer : answers)
        typed += answer + "\n";
    const program_result run =
        run_program({.input = typed, .shell_command = example.command, .directory = folder});
    const transcript_check check = check_transcript(example.shown, run.output, answers);
    EXPECT_TRUE(check.same) << check.difference << "\nanswers the transcript shows typed:\n"
                            << typed;
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.errors, "");
}

void expect_output(const documented_example& example, const std::filesystem::path& folder)
{
    const program_result run = run_program({.shell_command = example.command, .directory = folder});
    EXPECT_EQ(run.output, joined_lines(example.shown));
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.exit_status, 0) << "a status other than 0 must be shown with echo $?";
}

void expect_runs_as_shown(const std::vector<documented_example>& examples)
{
    ASSERT_FALSE(examples.empty()) << "no examples found";
    // The examples run one after another, as in one user's folder.
    const scratch_folder folder("doc");
    for (const documented_example& example : examples) {
        SCOPED_TRACE("$ " + example.command);
        if (example.command == "tallowick")
            expect_transcript(example, folder.path());
        else
            expect_output(example, folder.path());
    }
}

TEST(Documentation, ReadmeExamplesRunAsShown)
{
    expect_runs_as_shown(markdown_examples(file_contents(TALLOWICK_SOURCE_DIR "/README.md")));
}

TEST(Documentation, ManualPageExamplesRunAsShown)
{
    expect_runs_as_shown(manual_examples(formatted_manual()));
}

}  // namespace
