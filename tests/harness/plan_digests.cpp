// SPDX-License-Identifier: MIT
// The program's runs over temporary files, and the digests of the plans they show.
#include "plan_digests.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "descriptor_dialogue.h"
#include "plan_inputs.h"
#include "plan_summary.h"

namespace {

// A deleter of its own: newer C libraries mark fclose with attributes a template argument drops.
struct file_closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using file_pointer = std::unique_ptr<std::FILE, file_closer>;

// In TMPDIR, as tmpfile(3) is not, and unnamed at once, so that nothing is left of it.
file_pointer temporary_file()
{
    // mkstemp overwrites the six X's in place, so path must be writable and afterwards holds the
    // real name for unlink.
    std::string path = (std::filesystem::temp_directory_path() / "tallowick-plan-XXXXXX").string();
    const int fd = mkstemp(path.data());
    if (fd < 0)
        throw std::runtime_error("no temporary file in " + path);
    unlink(path.c_str());
    file_pointer file(fdopen(fd, "w+"));
    if (!file) {
        // Until fdopen succeeds no stream owns the descriptor, so it is closed by hand here.
        close(fd);
        throw std::runtime_error("no stream over a temporary file");
    }
    return file;
}

void write_all(int fd, const std::string& bytes)
{
    // write may take fewer bytes than offered, hence the loop from done; counting 0 as failure
    // keeps it from spinning.
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            throw std::runtime_error("cannot write the input");
        done += static_cast<std::size_t>(written);
    }
}

std::string read_all_from_start(int fd)
{
    std::string bytes;
    char chunk[65536];
    for (off_t at = 0;;) {
        // pread names its own offset, so it reads from the start wherever the run's writes left
        // the offset that duplicated descriptors share.
        const ssize_t got = pread(fd, chunk, sizeof chunk, at);
        if (got < 0)
            throw std::runtime_error("cannot read the output");
        if (got == 0)
            return bytes;
        bytes.append(chunk, static_cast<std::size_t>(got));
        at += got;
    }
}

// A temporary file that holds `input`, read from its start.
file_pointer input_file(const std::string& input)
{
    file_pointer in = temporary_file();
    write_all(fileno(in.get()), input);
    // Writing left the offset at the end, where the run would find no input.
    if (lseek(fileno(in.get()), 0, SEEK_SET) != 0)
        throw std::runtime_error("cannot rewind the input");
    return in;
}

}  // namespace

program_run run_as_the_program(const std::string& input)
{
    const file_pointer in = input_file(input);
    const file_pointer out = temporary_file();
    // The run closes the descriptor it writes to, as the program closes standard output.
    const int written_by_the_run = dup(fileno(out.get()));
    if (written_by_the_run < 0)
        throw std::runtime_error("cannot duplicate the output's descriptor");
    const int status = run_dialogue_on_descriptors(fileno(in.get()), written_by_the_run);
    return {read_all_from_start(fileno(out.get())), status};
}

program_run run_as_a_child(const std::vector<std::string>& command, const std::string& input)
{
    const file_pointer in = input_file(input);
    const file_pointer out = temporary_file();
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    // execvp reads up to a null pointer. The pointers borrow command's strings, and command must
    // not be empty, since its first entry is the program to start.
    arguments.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start a child process");
    if (child == 0) {
        if (dup2(fileno(in.get()), STDIN_FILENO) >= 0 &&
            dup2(fileno(out.get()), STDOUT_FILENO) >= 0)
            execvp(arguments.front(), arguments.data());
        std::perror(arguments.front());
        // _exit leaves out the exit handlers and stream buffers copied from the parent; 127 is a
        // shell's status for a command not found.
        _exit(127);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        throw std::runtime_error("cannot wait for " + command.front());
    return {read_all_from_start(fileno(out.get())),
            WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)};
}

std::string digest_of(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037u;
    for (const char c : bytes) {
        // The cast keeps a byte of 0x80 or more from being sign-extended over the hash where char
        // is signed, so builds agree.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211u;
    }
    // Sixteen digits and the terminating null; leading zeros are kept, so round_digits can cut at
    // a fixed place.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

namespace {

std::string status_line(int status)
{
    return "exit status " + std::to_string(status);
}

// The last two digits of a round's summary's digest.
std::string round_digits(const std::string& summary)
{
    return digest_of(summary).substr(14);
}

// Takes the rounds from first up to, but not including, end, counted from 0, and names them from
// 1: 1000 and 2000 give "batch_rounds_1001_to_2000". The digest covers the summaries and tail;
// after a blank follow two digits per round, which tail does not affect.
named_digest block_digest(const std::vector<std::string>& rounds, std::size_t first,
                          std::size_t end, const std::string& tail)
{
    std::string joined, digits;
    for (std::size_t round = first; round < end; ++round) {
        joined += rounds[round] + "\n";
        digits += round_digits(rounds[round]);
    }
    return {"batch_rounds_" + std::to_string(first + 1) + "_to_" + std::to_string(end),
            digest_of(joined + tail) + " " + digits};
}

}  // namespace

std::vector<named_digest> batch_digests(const program_run& run)
{
    const std::vector<std::string> rounds = round_summaries(run.output);
    std::vector<named_digest> digests;
    for (std::size_t first = 0; first < rounds.size(); first += rounds_per_block) {
        const std::size_t end = std::min(first + rounds_per_block, rounds.size());
        // 2500 rounds give blocks ending at 1000, 2000 and 2500; only the last takes the exit
        // status, so a changed status alters one digest and no round's digits.
        digests.push_back(
            block_digest(rounds, first, end, end < rounds.size() ? "" : status_line(run.status)));
    }
    // Without rounds the loop adds nothing, and the exit status would go unseen.
    if (rounds.empty())
        digests.emplace_back("batch_rounds_none", run_digest(run));
    return digests;
}

std::size_t first_differing_round(const std::string& stored, const std::string& got)
{
    const auto digits = [](const std::string& digest) {
        const std::size_t space = digest.find(' ');
        return space == std::string::npos ? std::string() : digest.substr(space + 1);
    };
    const std::string was = digits(stored), is = digits(got);
    std::size_t round = 0;
    // Goes on while either has digits, so a missing round counts as different: "a1b2" against
    // "a1b2c3" gives 2. Different summaries can share their two digits by chance, so a result of
    // rounds_per_block does not prove the blocks equal.
    for (; 2 * round < was.size() || 2 * round < is.size(); ++round)
        if (was.compare(2 * round, 2, is, 2 * round, 2) != 0)
            return round;
    return rounds_per_block;
}

std::string run_digest(const program_run& run)
{
    std::string digest;
    for (const std::string& round : round_summaries(run.output))
        digest += round + "; ";
    return digest + status_line(run.status);
}

std::vector<named_digest> all_digests()
{
    std::vector<named_digest> digests =
        batch_digests(run_as_the_program(batch_input(batch_ordinary_plans)));
    for (const named_input& input : edge_inputs())
        digests.emplace_back(input.name, run_digest(run_as_the_program(input.make())));
    return digests;
}

std::map<std::string, std::string> stored_digests(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read the stored digests in " + path);
    std::map<std::string, std::string> digests;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t space = line.find(' ');
        // Split at the first blank: a digest may hold blanks, a name may not. A name given twice
        // keeps its last digest; one without a blank gets an empty digest.
        digests[line.substr(0, space)] =
            space == std::string::npos ? std::string() : line.substr(space + 1);
    }
    return digests;
}
