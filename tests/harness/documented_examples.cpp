// SPDX-License-Identifier: MIT
// Finds the examples in documentation text, and lines a transcript up with a run's output.
#include "documented_examples.h"

#include <sstream>
#include <utility>

namespace {

// Picks "$ " command examples out of Markdown or formatted manual text, and checks an interactive
// transcript against what a program wrote. For the check, the output is first reduced to what a
// terminal shows; transcript_walk then matches it character by character, taking typed answers in
// order, since those stand in the transcript but not in the output. At a "..." line it tries later
// line starts in turn, and goes back when the rest fails. The walk keeps its place only in
// arguments, so a failed try leaves nothing to undo.
const std::string prompt = "$ ";
const std::string left_out = "...";

// A line break at the very end adds no empty line, so "a" with or without one gives the same
// single line; as_seen has to look at the text itself to tell them apart.
std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string without_trailing_blanks(std::string line)
{
    // For a line that is empty or all blanks the search gives npos, and npos + 1 wraps to 0, so
    // the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

bool starts_example(const std::string& line)
{
    return line.starts_with(prompt) || line == "$";
}

}  // namespace

std::vector<documented_example> markdown_examples(const std::string& markdown)
{
    std::vector<documented_example> examples;
    bool in_block = false;
    bool in_example = false;
    for (const std::string& line : lines_of(markdown)) {
        if (line.starts_with("```")) {
            in_block = !in_block;
            in_example = false;
        } else if (in_block && starts_example(line)) {
            in_example = line != "$";
            if (in_example)
                examples.push_back({line.substr(prompt.size()), {}});
        } else if (in_example) {
            examples.back().shown.push_back(line);
        }
    }
    return examples;
}

std::vector<documented_example> manual_examples(const std::string& formatted)
{
    const std::vector<std::string> lines = lines_of(formatted);
    std::vector<documented_example> examples;
    std::size_t i = 0;
    // Without the heading, i stops at the size, the next loop's ++i goes one past it, and the
    // bound still fails: no examples.
    while (i < lines.size() && lines[i] != "EXAMPLES")
        ++i;
    std::size_t indent = std::string::npos;  // of the example being read
    for (++i; i < lines.size() && (lines[i].empty() || lines[i][0] == ' '); ++i) {
        const std::string& line = lines[i];
        const std::size_t at = line.find_first_not_of(' ');
        if (at != std::string::npos && line.compare(at, prompt.size(), prompt) == 0) {
            indent = at;
            std::string command = line.substr(at + prompt.size());
            // Lines joined here are consumed by ++i, so they are not taken for output; they keep
            // their own indentation.
            while ((command.ends_with("|") || command.ends_with("\\")) && i + 1 < lines.size())
                command += "\n" + lines[++i];
            examples.push_back({command, {}});
        } else if (indent != std::string::npos && (at == std::string::npos || at >= indent)) {
            // Cut at the prompt's column: with "$ " at column 7, output at column 9 keeps two
            // blanks.
            examples.back().shown.push_back(at == std::string::npos ? "" : line.substr(indent));
        } else if (at != std::string::npos) {
            indent = std::string::npos;
        }
    }
    for (documented_example& example : examples)
        while (!example.shown.empty() && example.shown.back().empty())
            example.shown.pop_back();
    return examples;
}

namespace {

// The text without its colour sequences: ESC, "[", digits and semicolons, then "m".
std::string without_colours(const std::string& text)
{
    const std::string sequence_start = "\x1b[";
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.compare(at, sequence_start.size(), sequence_start) == 0) {
            const std::size_t end =
                text.find_first_not_of("0123456789;", at + sequence_start.size());
            if (end != std::string::npos && text[end] == 'm') {
                // at stops on the "m" and the loop's ++at steps past it; a sequence that ends
                // otherwise is kept as it stands.
                at = end;
                continue;
            }
        }
        plain += text[at];
    }
    return plain;
}

// The terminal's view of the output: no colour sequences, no blanks ending a line.
std::string as_seen(const std::string& output)
{
    const std::string plain = without_colours(output);
    std::string seen;
    for (const std::string& line : lines_of(plain))
        seen += without_trailing_blanks(line) + "\n";
    // The loop gives every line a break; the last one is taken off again when the output stopped
    // mid-line, as at a question awaiting its answer.
    if (!plain.ends_with("\n") && !seen.empty())
        seen.pop_back();
    return seen;
}

transcript_check differs(std::size_t line, std::string difference)
{
    return {false, std::move(difference), line + 1};
}

// Walks the transcript and the output together. The transcript is its lines, each with its
// line break; a line left out matches one or more whole lines of output, as few as will do.
class transcript_walk {
public:
    transcript_walk(const std::vector<std::string>& shown, const std::string& seen,
                    const std::vector<std::string>& answers)
        : seen_(seen), answers_(answers)
    {
        // "..." stays without a line break and every other line gets one, so from can tell them
        // apart by equality alone.
        for (const std::string& line : shown)
            lines_.push_back(line == left_out ? line : without_trailing_blanks(line) + "\n");
    }

    // Example: for a transcript line "Depth? 30" the output runs "Depth? Rate? ", as it lacks what
    // was typed. They part at column 7; "30" matches the next answer, and the following transcript
    // line goes on from the "R".
    transcript_check from(std::size_t line, std::size_t column, std::size_t at,
                          std::size_t answer) const
    {
        if (line == lines_.size())
            return finish(at, answer);
        const std::string& text = lines_[line];
        if (text == left_out)
            return after_left_out(line + 1, at, answer);
        while (column < text.size() && at < seen_.size() && text[column] == seen_[at]) {
            ++column;
            ++at;
        }
        if (column == text.size())
            return from(line + 1, 0, at, answer);
        // Parting within a line that the program began: the rest is what the user typed.
        const std::size_t typed_from = text.find_first_not_of(' ', column);
        // With no character matched, or only the line break left, there is no typed text to take,
        // so the two differ here. The search above finds at least that line break, so typed_from
        // is never npos.
        if (column == 0 || typed_from == text.size() - 1)
            return parted(line, at);
        const std::string typed = text.substr(typed_from, text.size() - 1 - typed_from);
        if (answer == answers_.size() || typed != answers_[answer])
            return parted(line, at);
        return from(line + 1, 0, at, answer + 1);
    }

private:
    transcript_check finish(std::size_t at, std::size_t answer) const
    {
        // Success needs both used up: leftover output or an unread answer fails, and the line
        // reported is one past the transcript's last.
        if (at < seen_.size())
            return differs(lines_.size(), "the transcript ends, but the program goes on with: " +
                                              seen_.substr(at, 200));
        if (answer < answers_.size())
            return differs(lines_.size(), "the program ended before reading every answer typed");
        return {true, {}, 0};
    }

    // Of the ways to go on that fail, the one that got furthest tells where they part.
    transcript_check after_left_out(std::size_t line, std::size_t at, std::size_t answer) const
    {
        // Stands when no line break is left to try, as "..." must cover at least one; line is
        // already the one after it, hence the - 1.
        transcript_check furthest =
            differs(line - 1, "\"" + left_out + "\" at the end of the output");
        for (std::size_t next = seen_.find('\n', at); next != std::string::npos;
             next = seen_.find('\n', next + 1)) {
            transcript_check check = from(line, 0, next + 1, answer);
            if (check.same)
                return check;
            if (check.parting_line > furthest.parting_line)
                furthest = check;
        }
        return furthest;
    }

    // at may lie mid-line, so the program's whole line is rebuilt around it, up to the next line
    // break or the output's end.
    transcript_check parted(std::size_t line, std::size_t at) const
    {
        std::size_t start = at;
        while (start > 0 && seen_[start - 1] != '\n')
            --start;
        const std::size_t end = seen_.find('\n', at);
        const std::string& expected = lines_[line];
        const std::string written =
            seen_.substr(start, end == std::string::npos ? end : end - start);
        return differs(line, "transcript line " + std::to_string(line + 1) + " shows \"" +
                                 expected.substr(0, expected.size() - 1) +
                                 "\", the program wrote \"" + written + "\"");
    }

    std::vector<std::string> lines_;
    const std::string& seen_;
    const std::vector<std::string>& answers_;
};

}  // namespace

std::vector<std::string> typed_answers(const std::vector<std::string>& shown,
                                       std::span<const std::string> questions)
{
    std::vector<std::string> answers;
    for (const std::string& line : shown) {
        for (const std::string& question : questions) {
            const std::string seen = without_colours(question);
            const std::size_t at = line.find(seen);
            if (at == std::string::npos)
                continue;
            // Blanks before the answer stay, while transcript_walk::from skips them, so a question
            // must be given with the blank it ends in.
            const std::string typed = without_trailing_blanks(line.substr(at + seen.size()));
            if (!typed.empty())
                answers.push_back(typed);
            // One answer a line at most: the first question in the list's order that is found
            // decides, even when nothing follows it.
            break;
        }
    }
    return answers;
}

transcript_check check_transcript(const std::vector<std::string>& shown, const std::string& output,
                                  const std::vector<std::string>& answers)
{
    const std::string seen = as_seen(output);
    return transcript_walk(shown, seen, answers).from(0, 0, 0, 0);
}
