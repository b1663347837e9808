// One full round of the dialogue in-process, against the I/O floor: the same bytes
// written with the same flushes to the same sink, /dev/null or a pipe with a reader.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "dialogue_loop.h"

namespace {

const std::string one_round = "5\n30\n3\n4\n2\n20\n25\nn\n";

// Records what is written as the pieces a file stream writes out: one at each flush,
// and one when the report installs its punctuation, which makes a file buffer write
// out what it holds.
class flush_recorder : public std::stringbuf {
public:
    std::vector<std::string> pieces;

protected:
    int sync() override
    {
        cut_piece();
        return 0;
    }
    void imbue(const std::locale&) override { cut_piece(); }

private:
    void cut_piece()
    {
        if (!str().empty())
            pieces.push_back(str());
        str({});
    }
};

std::vector<std::string> pieces_of_one_round()
{
    flush_recorder recorder;
    std::ostream out(&recorder);
    std::istringstream in(one_round);
    run_dialogue(in, out);
    return recorder.pieces;
}

// A pipe whose far end a thread reads and throws away, as a terminal or a reader would.
class drained_pipe {
public:
    drained_pipe()
    {
        if (pipe(ends_) != 0)
            throw std::runtime_error("no pipe");
        reader_ = std::thread([fd = ends_[0]] {
            char buffer[65536];
            while (read(fd, buffer, sizeof buffer) > 0) {
            }
        });
    }
    ~drained_pipe()
    {
        close(ends_[1]);
        reader_.join();
        close(ends_[0]);
    }
    std::string path() const { return "/proc/self/fd/" + std::to_string(ends_[1]); }

private:
    int ends_[2];
    std::thread reader_;
};

enum sink { dev_null, pipe_with_reader };

template <typename Body>
void with_sink(benchmark::State& state, Body body)
{
    if (state.range(0) == dev_null) {
        std::ofstream out("/dev/null");
        body(out);
    } else {
        drained_pipe pipe;
        std::ofstream out(pipe.path());
        body(out);
    }
}

void dialogue_round(benchmark::State& state)
{
    with_sink(state, [&](std::ofstream& out) {
        for (auto _ : state) {
            std::istringstream in(one_round);
            benchmark::DoNotOptimize(run_dialogue(in, out));
        }
    });
}

void io_floor(benchmark::State& state)
{
    const std::vector<std::string> pieces = pieces_of_one_round();
    with_sink(state, [&](std::ofstream& out) {
        for (auto _ : state) {
            std::istringstream in(one_round);
            benchmark::DoNotOptimize(in);
            for (const std::string& piece : pieces)
                out.write(piece.data(), static_cast<std::streamsize>(piece.size())).flush();
        }
    });
    state.counters["writes"] = static_cast<double>(pieces.size());
}

BENCHMARK(dialogue_round)->ArgName("pipe")->Arg(dev_null)->Arg(pipe_with_reader);
BENCHMARK(io_floor)->ArgName("pipe")->Arg(dev_null)->Arg(pipe_with_reader);

}  // namespace

BENCHMARK_MAIN();
