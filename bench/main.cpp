// Runs the measurements of the goals whose name matches the argument, and prints their ratios:
// each on its own, and then a summary.

#include <benchmark/benchmark.h>
#include <omp.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <regex>
#include <thread>

#include "bench.h"
#include "vorn/runtime.h"

namespace zupra::bench {
namespace {

struct comparison {
  figure line;
  measurement subject, reference;
};

// Goals are stated by static initialisers of other source files, whose order is not fixed. A
// static inside a function exists from its first use, so no goal can arrive before the list.
std::vector<comparison>& all_goals() {
  static std::vector<comparison> list;
  return list;
}

// The speeds of each measurement's repetitions, by name.
std::map<std::string, std::vector<double>> speeds;

// Sorts a copy. Of five repetitions it takes the third; of an even number, the upper of the middle
// two.
double median_speed(const measurement& m) {
  std::vector<double> sorted = speeds.at(m.name);
  std::sort(sorted.begin(), sorted.end());
  return sorted[sorted.size() / 2];
}

// Prepares a measurement when its turn comes, and drops the operands of the one before.
const operation& prepared(const measurement& m) {
  // One operation is kept at a time. Repetitions of the same measurement find it by name and skip
  // the set-up.
  static std::string current_name;
  static operation current;
  if (current_name == m.name) return current;

  const int contexts = m.contexts > 0 ? m.contexts : omp_get_num_procs();
  vorn_stop();
  vorn_start(contexts);
  omp_set_num_threads(contexts);
  // Frees the old operands before new ones are made, so that two large sets never share memory.
  current = nullptr;
  current = m.prepare();
  current_name = m.name;
  // OpenMP's threads go on spinning for a while after their last region.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  // An untimed first run, so that timing doesn't include first touches of the operands.
  current();
  return current;
}

void schedule(const measurement& m) {
  // A reference shared by many goals is registered by the first of them only.
  if (!speeds.try_emplace(m.name).second) return;
  const auto run = [m](benchmark::State& state) {
    const operation& timed = prepared(m);
    for (auto _ : state) timed();
    // The library multiplies the work by the iterations and divides by the time.
    state.counters["speed"] = {m.work, benchmark::Counter::kIsIterationInvariantRate};
  };
  // Real time, because the CPU time of the calling thread leaves out the work of the others.
  benchmark::RegisterBenchmark(m.name.c_str(), run)->UseRealTime()->MinTime(0.05)->Repetitions(5);
}

class speed_collector : public benchmark::BenchmarkReporter {
  bool ReportContext(const Context&) override { return true; }

  // Aggregates such as the mean are skipped. The function name is the registered name without
  // suffixes, hence the key that `schedule` entered.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration)
        speeds[run.run_name.function_name].push_back(run.counters.at("speed"));
  }
};

double ratio_of(const comparison& c) { return median_speed(c.subject) / median_speed(c.reference); }

// With work 1 and a speed of 200000 per second this gives 5.
double microseconds(const measurement& m) { return 1e6 * m.work / median_speed(m); }

void end_row(double lowest, double goal) {
  if (goal > 0) std::printf("%.2f%s ", goal, lowest < goal ? ", missed" : "");
  std::puts("|");
}

void print_each(const std::vector<comparison>& all) {
  std::puts("| measured | µs | against | µs | speed ratio | goal |\n|---|--:|---|--:|--:|---|");
  for (const comparison& c : all) {
    std::printf("| %s | %.4g | %s | %.4g | %.2f | ", c.subject.name.c_str(),
                microseconds(c.subject), c.reference.name.c_str(), microseconds(c.reference),
                ratio_of(c));
    end_row(ratio_of(c), c.line.ratio);
  }
}

void print_summary(const std::vector<comparison>& all) {
  std::map<std::string, std::vector<double>> ratios;
  for (const comparison& c : all) ratios[c.line.subjects].push_back(ratio_of(c));

  std::puts("\n| measured | against | speed ratio | goal |\n|---|---|--:|---|");
  for (const comparison& c : all) {
    // Taking the group out makes its first comparison print the row, with its own reference and
    // goal; later ones find nothing.
    const auto row = ratios.extract(c.line.subjects);
    if (row.empty()) continue;
    const auto [lowest, highest] = std::minmax_element(row.mapped().begin(), row.mapped().end());
    std::printf("| %s | %s | %.2f", c.line.subjects.c_str(), c.line.references.c_str(), *lowest);
    // These are iterators, so a group of one comparison prints a single number.
    if (lowest != highest) std::printf(" to %.2f", *highest);
    std::printf(" | ");
    end_row(*lowest, c.line.ratio);
  }
}

}  // namespace

void goal(const figure& line, const measurement& subject, const measurement& reference) {
  all_goals().push_back({line, subject, reference});
}

}  // namespace zupra::bench

int main(int argc, char** argv) {
  using namespace zupra::bench;
  // Removes the library's own flags, which leaves the pattern as the first argument.
  benchmark::Initialize(&argc, argv);
  const std::regex wanted(argc > 1 ? argv[1] : "");

  std::vector<comparison> chosen;
  for (const comparison& c : all_goals()) {
    // Only subjects are matched; their references run whatever their names.
    if (!std::regex_search(c.subject.name, wanted)) continue;
    chosen.push_back(c);
    schedule(c.reference);
    schedule(c.subject);
  }
  speed_collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);

  print_each(chosen);
  print_summary(chosen);
}
