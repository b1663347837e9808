// SPDX-License-Identifier: MIT
// The plan summary of a run's output, found through the program's own texts and styles.
#include "plan_summary.h"

#include <sstream>

#include "console/free_entry_cheer.h"
#include "console/greeting.h"
#include "console/print_remark.h"
#include "console/styles.h"
#include "dialogue/answer_remarks.h"

namespace {

constexpr std::size_t question_count = 7;
constexpr char escape = '\x1b';

template <typename Writer>
std::string written_by(Writer write)
{
    std::ostringstream out;
    write(out);
    return out.str();
}

const std::string& greeting()
{
    static const std::string bytes = written_by([](std::ostream& out) { write_greeting(out); });
    return bytes;
}

// Every prompt opens with this, and nothing else the program writes does.
const std::string prompt_lead = std::string(green_bold) + "\n";

// Where each question's prompt begins in a round's output.
std::vector<std::size_t> prompt_starts(std::string_view round)
{
    std::vector<std::size_t> starts;
    for (auto at = round.find(prompt_lead); at != std::string_view::npos;
         at = round.find(prompt_lead, at + prompt_lead.size()))
        starts.push_back(at);
    return starts;
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// Each question's remarks as print_remark writes them, band by band.
const std::vector<std::vector<std::string>>& written_remarks()
{
    static const std::vector<std::vector<std::string>> remarks = [] {
        std::vector<std::vector<std::string>> by_question(question_count);
        for (std::size_t question = 0; question < question_count; ++question) {
            const int number = static_cast<int>(question) + 1;
            for (std::size_t band = 0; !remark_text(number, band).empty(); ++band)
                by_question[question].push_back(written_by(
                    [&](std::ostream& out) { print_remark(out, remark_text(number, band)); }));
        }
        return by_question;
    }();
    return remarks;
}

// The bands whose remarks follow the prompt of `question` (from 1), "?" past the last question.
std::string bands_drawn(std::string_view after_prompt, std::size_t question)
{
    static const std::string cheer = written_by([](std::ostream& out) { free_entry_cheer(out); });
    if (question > question_count)
        return "?";
    std::string drawn;
    const auto add = [&drawn](const std::string& band) {
        drawn += (drawn.empty() ? "" : "+") + band;
    };
    if (question == 1 && contains(after_prompt, cheer))
        add("cheer");
    const std::vector<std::string>& remarks = written_remarks()[question - 1];
    for (std::size_t band = 0; band < remarks.size(); ++band)
        if (contains(after_prompt, remarks[band]))
            add(std::to_string(band + 1));
    return drawn.empty() ? "-" : drawn;
}

// The text written in `style` at `at`, up to the next style.
std::string_view styled_text(std::string_view round, std::size_t at, std::string_view style)
{
    const std::size_t from = at + style.size();
    return round.substr(from, round.find(escape, from) - from);
}

std::string without_nan_sign(std::string_view number)
{
    std::string text(number);
    for (auto at = text.find("-nan"); at != std::string::npos; at = text.find("-nan", at))
        text.erase(at, 1);
    return text;
}

// The case count, the first number in green after the last prompt, then the money amount: the
// first text in red (a cost) or green (a takings) after it that starts with the dollar sign.
std::string report(std::string_view round, std::size_t last_prompt)
{
    const std::size_t count = round.find(green_bold, last_prompt + prompt_lead.size());
    if (count == std::string_view::npos)
        return "no case line";
    std::string summary = "cases " + without_nan_sign(styled_text(round, count, green_bold));
    for (auto at = round.find(escape, count + green_bold.size()); at != std::string_view::npos;
         at = round.find(escape, at + 1)) {
        for (const auto& [style, kind] : {std::pair{red_bold, "cost"}, {green_bold, "takings"}}) {
            if (!round.substr(at).starts_with(style))
                continue;
            const std::string_view amount = styled_text(round, at, style);
            if (amount.starts_with('$'))
                return summary + ", " + kind + " " + without_nan_sign(amount);
        }
    }
    return summary + ", no money line";
}

std::string round_summary(std::string_view round)
{
    const std::vector<std::size_t> prompts = prompt_starts(round);
    if (prompts.empty())
        return "no prompt";
    std::string summary = "bands";
    for (std::size_t i = 0; i < prompts.size(); ++i) {
        const std::size_t end = i + 1 < prompts.size() ? prompts[i + 1] : round.size();
        summary += ' ';
        summary += bands_drawn(round.substr(prompts[i], end - prompts[i]), i + 1);
    }
    if (prompts.size() != question_count)
        summary += " (" + std::to_string(prompts.size()) + " prompts)";
    return summary + ", " + report(round, prompts.back());
}

// Where each round's output begins: every round opens with the greeting.
std::vector<std::size_t> round_starts(std::string_view output)
{
    std::vector<std::size_t> starts;
    for (auto at = output.find(greeting()); at != std::string_view::npos;
         at = output.find(greeting(), at + greeting().size()))
        starts.push_back(at);
    return starts;
}

}  // namespace

std::vector<std::string> round_summaries(std::string_view output)
{
    const std::vector<std::size_t> starts = round_starts(output);
    std::vector<std::string> summaries;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : output.size();
        summaries.push_back(round_summary(output.substr(starts[i], end - starts[i])));
    }
    return summaries;
}
