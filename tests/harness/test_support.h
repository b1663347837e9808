// SPDX-License-Identifier: MIT
// Shared by the tests: the exact bytes the user sees, an in-process run of the dialogue,
// scratch folders and the bytes of a file.
#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <stdlib.h>
#include <string>

#include "dialogue_loop.h"

// The palette spelled out byte by byte, independently of the program's constants.
#define GREEN "\x1b[32;1m"
#define WHITE "\x1b[37;1m"
#define RED "\x1b[31;1m"
#define BLUE "\x1b[34;1m"
#define YELLOW "\x1b[33m"
#define CYAN "\x1b[36;1m"
#define MAGENTA "\x1b[1m\x1b[35m"

inline const std::string expected_greeting =
    "\n\n" GREEN "Welcome to the ..." MAGENTA
    "\n"
    "  ______      ____              _      __  \n"
    " /_  __/___ _/ / /___ _      __(_)____/ /__\n"
    "  / / / __ `/ / / __ \\ | /| / / / ___/ //_/\n"
    " / / / /_/ / / / /_/ / |/ |/ / / /__/ ,<   \n"
    "/_/  \\__,_/_/_/\\____/|__/|__/_/\\___/_/|_|  \n"
    "        \n"
    "\n" WHITE
    "Let's calculate your evening beer requirements...\n"
    "Note: 1 required case will be subtracted for each bottle purchased.\n";

inline const std::string expected_cheer = std::string(RED "F" BLUE "R" YELLOW "E" CYAN "E") +
                                          " " GREEN "B" RED "E" YELLOW "E" CYAN "R" +
                                          YELLOW "!" RED "!" CYAN "!\n";

inline const std::string expected_recalculation_question =
    "\n\n\n" GREEN "Do you need to recalculate? " WHITE "(y/n). " GREEN
    "If not enjoy your night. Stay safe! " WHITE;

inline std::string prompt(const std::string& text)
{
    return GREEN "\n" + text;
}

inline std::string remark(const std::string& text)
{
    return "\n" WHITE + text + "\n";
}

// The seven questions in the order they are asked, then how the recalculation question
// ends, where the user types the reply.
inline const std::array<std::string, 8> questions = {
    "How much are you charging at the door? ",
    "How many people will be attending? ",
    "How many beers will your guests drink per hour? ",
    "How many hours do you plan to drink? ",
    "How many bottles will you purchase? ",
    "Average price per bottle? ",
    "Average price per case? ",
    "Stay safe! " WHITE,
};

// The typical evening, answered one per line, and every byte it shows.
inline const std::array<std::string, 8> typical_replies = {"5", "30", "3",  "4",
                                                           "2", "20", "25", "n"};
inline const std::string typical_answers = "5\n30\n3\n4\n2\n20\n25\n";

// The remark each typical answer draws, in the order of the questions.
inline const std::array<std::string, 7> typical_remarks = {
    "This ain't no reggae party, 5 dollars at the door...",
    "Now that's a party!",
    "Keeping it mellow?",
    "The night will still be young...",
    "People like liquor, is that sufficient?",
    "The good stuff.",
    "The better the beer, the better the morning...",
};

inline const std::string typical_report = "\n" WHITE
                                          "\n"
                                          "You will need " GREEN "13" WHITE
                                          " cases for the night.\n"
                                          "\n"
                                          "Your cost will be " RED "$215.00" WHITE " dollars.";

inline const std::string typical_cycle = [] {
    std::string cycle = expected_greeting;
    for (std::size_t i = 0; i < typical_remarks.size(); ++i)
        cycle += prompt(questions[i]) + remark(typical_remarks[i]);
    return cycle + typical_report + expected_recalculation_question;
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
    {"Earnings", "20 30 3 4 2 20 25\n", "You will make " GREEN "$235.00"},
    {"BreakEven", "10 30 3 4 2 20 20\n", "You will make " GREEN "$0.00"},
    // Less than a dollar: no money line, only the case line before the question.
    {"UnderADollar", "10 30 3 4 2 20.25 20\n",
     " cases for the night.\n" + expected_recalculation_question},
    {"Cost", typical_answers, "Your cost will be " RED "$215.00"},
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
