// SPDX-License-Identifier: MIT
// Examples as the README and the manual page show them, and how a transcript is compared.
#pragma once

#include <span>
#include <string>
#include <vector>

// A "$ " command line and the output shown under it, one string per line. In the transcript
// of a program at a terminal, a line "..." stands for one or more lines left out.
struct documented_example {
    std::string command;
    std::vector<std::string> shown;
};

// The examples in the fenced code blocks of a Markdown text. A line "$" alone is the shell's
// prompt coming back: it ends the example before it.
std::vector<documented_example> markdown_examples(const std::string& markdown);

// The examples in the EXAMPLES section of a manual page formatted as plain text. A command
// line ending in "|" or "\" goes on on the next line.
std::vector<documented_example> manual_examples(const std::string& formatted);

// The answers a transcript shows typed, in order: whatever follows one of `questions` (as a
// terminal shows it, without colours) on its line.
std::vector<std::string> typed_answers(const std::vector<std::string>& shown,
                                       std::span<const std::string> questions);

// What comparing an interactive run with its transcript found.
struct transcript_check {
    bool same = false;
    std::string difference;        // where they part, when they do
    std::size_t parting_line = 0;  // the transcript's line, counted from 1
};

// Compares what a terminal shows of `output` (colours are not seen, nor blanks at the end of
// a line) with `shown`, in which the user's answers stand after the text that asked for them,
// each ending its line.
transcript_check check_transcript(const std::vector<std::string>& shown, const std::string& output,
                                  const std::vector<std::string>& answers);
