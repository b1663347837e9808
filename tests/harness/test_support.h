// SPDX-License-Identifier: MIT
// Shared by the tests: the bytes the user sees as this build writes them in-process (the
// transcripts pin them), an in-process run of the dialogue, scratch folders and the bytes of
// a file.
#pragma once

#include <algorithm>
#include <array>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <string_view>

#include "console/free_entry_cheer.h"
#include "console/greeting.h"
#include "dialogue/party_totals.h"
#include "dialogue/result_report.h"
#include "dialogue_loop.h"

// The palette spelled out byte by byte, independently of the program's constants.
#define GREEN "\x1b[32;1m"
#define WHITE "\x1b[37;1m"
#define RED "\x1b[31;1m"
#define BLUE "\x1b[34;1m"
#define YELLOW "\x1b[33m"
#define CYAN "\x1b[36;1m"
#define MAGENTA "\x1b[1m\x1b[35m"

inline std::string prompt(const std::string& text)
{
    return GREEN "\n" + text;
}

inline std::string remark(const std::string& text)
{
    return "\n" WHITE + text + "\n";
}

// The typical evening, answered one per line.
inline const std::array<std::string, 8> typical_replies = {"5", "30", "3",  "4",
                                                           "2", "20", "25", "n"};
inline const std::string typical_answers = "5\n30\n3\n4\n2\n20\n25\n";

// The text of `text` from `from` to `to`, cut to what there is: a program whose output lost
// its shape fails the transcripts' test by name, not every test process as it starts.
inline std::string part(const std::string& text, std::size_t from, std::size_t to)
{
    from = std::min(from, text.size());
    to = std::clamp(to, from, text.size());
    return text.substr(from, to - from);
}

template <typename Writer>
std::string written_by(Writer write)
{
    std::ostringstream out;
    write(out);
    return out.str();
}

// Every byte the typical evening shows, as this build's dialogue writes it in-process: what
// the other tests compare the program with, so that a change of wording fails only the tests
// that pin the wording (transcripts/, tests of the remarks and of the report, the documents').
// The numeric locale the dialogue sets from the environment is put back.
inline const std::string typical_cycle = [] {
    const std::string locale = std::setlocale(LC_NUMERIC, nullptr);
    std::istringstream in(typical_answers + "n\n");
    std::ostringstream out;
    run_dialogue(in, out);
    std::setlocale(LC_NUMERIC, locale.c_str());
    return out.str();
}();

inline const std::string expected_greeting = written_by(write_greeting);

inline const std::string expected_cheer = written_by(free_entry_cheer);

inline void write_typical_report(std::ostream& out)
{
    write_report(out, compute_totals({5, 30, 3, 4, 2, 20, 25}));
}

inline const std::string typical_report = written_by(write_typical_report);

// Where the typical evening's questions and remarks end: its report follows.
inline const std::size_t typical_questions_end = typical_cycle.rfind(typical_report);

inline const std::string expected_recalculation_question =
    part(typical_cycle, typical_questions_end + typical_report.size(), std::string::npos);

// The typical evening's question of number `number` (from 0): each answer of the typical
// evening draws a remark, which ends the question.
inline std::string typical_question(std::size_t number)
{
    std::size_t at = expected_greeting.size();
    for (std::size_t i = 0; i < number; ++i)
        at = typical_cycle.find(GREEN "\n", at + 1);
    const std::size_t text = at + std::string_view(GREEN "\n").size();
    return part(typical_cycle, text, typical_cycle.find("\n" WHITE, text));
}

// The seven questions in the order they are asked, then how the recalculation question
// ends, where the user types the reply.
inline const std::array<std::string, 8> questions = [] {
    std::array<std::string, 8> texts;
    for (std::size_t i = 0; i < 7; ++i)
        texts[i] = typical_question(i);
    texts[7] = part(expected_recalculation_question,
                    expected_recalculation_question.rfind('\n') + 1, std::string::npos);
    return texts;
}();

// The typical case line from its count on.
inline const std::string typical_case_line_end = [] {
    const std::size_t count = typical_report.find(GREEN "13");
    return part(typical_report, count, typical_report.find('\n', count) + 1);
}();

// One round's answers for each kind of plan, and what shows that a round is of that kind.
struct plan_kind {
    const char* name;
    std::string answers;
    std::string shows;
};

// The seven prompts one after another, as a round whose answers draw no remark shows them.
inline std::string prompts_alone()
{
    std::string prompts;
    for (std::size_t i = 0; i + 1 < questions.size(); ++i)
        prompts += prompt(questions[i]);
    return prompts;
}

inline const std::array<plan_kind, 6> plan_kinds = {{
    {"FreeDoor", "0 30 3 4 2 20 25\n", expected_cheer},
    {"Earnings", "20 30 3 4 2 20 25\n", GREEN "$235.00"},
    {"BreakEven", "10 30 3 4 2 20 20\n", GREEN "$0.00"},
    // Less than a dollar: no money line, only the case line before the question.
    {"UnderADollar", "10 30 3 4 2 20.25 20\n",
     typical_case_line_end + expected_recalculation_question},
    {"Cost", typical_answers, RED "$215.00"},
    // Every answer in a gap between the remarks' bands: each question follows the last at once.
    {"NoRemarks", "4.5 5.5 2.5 .5 .5 14.5 29.5\n", prompts_alone()},
}};

// Names the plan in GoogleTest's messages, alone or in a tuple.
inline void PrintTo(const plan_kind& plan, std::ostream* os)
{
    *os << plan.name;
}

// A round's answers, the typical ones unless given, `count` times, each round after `padding`
// blanks, answered y but the last.
inline std::string rounds(int count, std::size_t padding = 0,
                          const std::string& answers = typical_answers)
{
    std::string input;
    for (int i = 1; i <= count; ++i)
        input += std::string(padding, ' ') + answers + (i < count ? "y\n" : "n\n");
    return input;
}

// The buffer size the README promises for input and output, 64 KiB, spelled out rather than
// taken from the buffers themselves.
inline constexpr std::size_t promised_buffer_size = 65536;

struct dialogue_run {
    std::string output;
    int status;
};

inline dialogue_run run_dialogue_on(const std::string& input)
{
    std::istringstream in(input);
    std::ostringstream out;
    const int status = run_dialogue(in, out);
    return {out.str(), status};
}

inline std::size_t count_of(const std::string& haystack, const std::string& needle)
{
    std::size_t count = 0;
    for (auto at = haystack.find(needle); at != std::string::npos;
         at = haystack.find(needle, at + needle.size()))
        ++count;
    return count;
}

inline std::string file_contents(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The state letter /proc shows in a process's or a thread's `stat` file: 'S' while it sleeps
// in a system call, 'Z' once it has ended and waits to be reaped; '?' once the file is gone.
inline char proc_state(const std::filesystem::path& stat)
{
    const std::string line = file_contents(stat);
    const std::size_t name_end = line.rfind(") ");
    return name_end == std::string::npos ? '?' : line[name_end + 2];
}

inline void write_file(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A folder of the test's own under the temporary folder, named unpredictably by mkdtemp(3)
// and removed with all it holds.
class scratch_folder {
public:
    explicit scratch_folder(const std::string& role)
    {
        std::string name =
            (std::filesystem::temp_directory_path() / ("tallowick-" + role + "-XXXXXX")).string();
        if (mkdtemp(name.data()) == nullptr)
            throw std::runtime_error("no scratch folder");
        path_ = name;
    }
    ~scratch_folder() { std::filesystem::remove_all(path_); }
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
