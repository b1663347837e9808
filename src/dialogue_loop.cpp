// SPDX-License-Identifier: MIT
// The dialogue loop: greeting, the seven questions, the report, and the offer to go again.
#include "dialogue_loop.h"

#include <array>
#include <clocale>
#include <locale>
#include <optional>
#include <string_view>
#include <variant>

#include "answer_reading.h"
#include "console/greeting.h"
#include "console/joined_text.h"
#include "console/styles.h"
#include "dialogue/answer_remarks.h"
#include "dialogue/party_totals.h"
#include "dialogue/result_report.h"

namespace {

struct question {
    std::string_view prompt;
    std::variant<float party_answers::*, double party_answers::*> field;
};

constexpr std::array<question, 7> questions = {{
    {"How much are you charging at the door? ", &party_answers::cover_charge},
    {"How many people will be attending? ", &party_answers::guest_count},
    {"How many beers will your guests drink per hour? ", &party_answers::beers_per_hour},
    {"How many hours do you plan to drink? ", &party_answers::drinking_hours},
    {"How many bottles will you purchase? ", &party_answers::bottle_count},
    {"Average price per bottle? ", &party_answers::bottle_price},
    {"Average price per case? ", &party_answers::case_price},
}};

constexpr std::string_view prompt_lead = joined_text<green_bold, line_break>;

void write_prompt(std::ostream& out, std::string_view prompt)
{
    out << prompt_lead << prompt;
}

constexpr std::string_view three_line_breaks = "\n\n\n";
constexpr std::string_view recalculate = "Do you need to recalculate? ";
constexpr std::string_view yes_or_no = "(y/n). ";
constexpr std::string_view farewell = "If not enjoy your night. Stay safe! ";
// The user answers on the same line, in the style left in force.
constexpr std::string_view recalculation_question =
    joined_text<three_line_breaks, green_bold, recalculate, white_bold, yes_or_no, green_bold,
                farewell, white_bold>;

// One cycle up to the recalculation question; true when all seven answers were read.
bool run_cycle(std::istream& in, std::ostream& out)
{
    // Only the process's numeric category follows the environment; the streams
    // keep their own punctuation, so nothing shown or read depends on it.
    std::setlocale(LC_NUMERIC, "");
    write_greeting(out);
    const party_answers answers = ask_questions(in, out);
    const bool answered = !in.fail();
    write_report(out, compute_totals(answers));
    out << recalculation_question;
    return answered;
}

bool is_yes(char reply)
{
    return reply == 'y' || reply == 'Y';
}

// The reply to go again, if a character could be read.
std::optional<char> read_reply(std::istream& in)
{
    char reply;
    if (in >> reply)
        return reply;
    return std::nullopt;
}

}  // namespace

party_answers ask_questions(std::istream& in, std::ostream& out)
{
    party_answers answers;
    int number = 0;
    for (const question& q : questions) {
        ++number;
        write_prompt(out, q.prompt);
        std::visit(
            [&](auto field) {
                read_answer(in, answers.*field);
                write_answer_remarks(out, number, answers.*field);
            },
            q.field);
    }
    return answers;
}

int run_dialogue(std::istream& in, std::ostream& out)
{
    // The reply to go again is the first character that the "C" locale does not count as
    // white space, whatever locale the caller gave the stream.
    in.imbue(std::locale::classic());
    int status = 0;
    for (;;) {
        const bool answered = run_cycle(in, out);
        const std::optional<char> reply = read_reply(in);
        // A round whose output was lost is not followed by another; the flush below fails.
        if (!out)
            break;
        if (!reply) {
            status = answered ? 0 : 1;
            break;
        }
        if (!is_yes(*reply))
            break;
    }
    // Buffered output may fail only now, and that is a failure all the same.
    return out.flush() ? status : 1;
}
