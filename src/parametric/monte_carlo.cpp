/*
 * Runs the Monte-Carlo analysis: plans which input rows to draw and which outputs to evaluate,
 * checks available memory, runs the samples on threads that take blocks from a shared counter,
 * then cuts every series to the samples completed without a gap, summarises them, stores the
 * statistics in the model and writes the files. Each sample draws from its own random stream,
 * keyed by the seed and its index, so its values do not depend on which thread runs it or when. An
 * error in any thread is caught and rethrown on the calling thread after all threads have joined.
 */
#include "parametric/monte_carlo.h"

#include "parametric/available_memory.h"
#include "parametric/monte_carlo_files.h"
#include "parametric/monte_carlo_finite_values.h"
#include "parametric/monte_carlo_setup.h"
#include "parametric/probabilistic_sample.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <mutex>
#include <thread>

namespace kelvo {

namespace {

// Samples handed to a thread at a time.
constexpr int blockSize = 64;

// Everything the threads read through a const reference: the row samplers, the output plan and the
// random stream base.
struct RunPlan {
    std::vector<RowSampler> rows;
    ProbabilisticSamplePlan sample;
    std::uint64_t seed = 0;
    std::uint64_t firstSample = 0;
};

RunPlan makePlan(const TParametres& model, const MonteCarloOptions& options)
{
    RunPlan plan;
    plan.rows = setUpRowSamplers(model);
    std::vector<int> outputs;
    // Outputs are kept by their 1-based code, in the order of the selection flags.
    for (int i = 1; i <= monteCarloOutputCount; ++i)
        if (model.monteCarloOutputSelected[static_cast<std::size_t>(i - 1)])
            outputs.push_back(i);
    plan.sample = probabilisticSamplePlan(model, std::move(outputs));
    plan.seed = options.seed;
    plan.firstSample = options.firstSample;
    return plan;
}

// One thread's analysis of samples: draws the rows of a sample from its own random stream and
// analyses it.
class SampleWorker {
  public:
    // Each worker owns its analysis and scratch vectors, so threads share only the plan and the
    // result series.
    SampleWorker(const TParametres& model, const RunPlan& plan)
        : plan_(plan), analysis_(model, plan.sample), drawn_(plan.rows.size()),
          outputs_(plan.sample.outputs.size())
    {
    }

    void run(int sample, std::vector<MonteCarloSeries>& inputs,
             std::vector<MonteCarloSeries>& outputs)
    {
        const auto s = static_cast<std::size_t>(sample);
        // The stream is keyed by the sample's absolute index, so sample s draws the same values
        // whichever thread runs it and in whatever order.
        SampleRandom random(plan_.seed, plan_.firstSample + s);
        for (std::size_t r = 0; r < plan_.rows.size(); ++r) {
            drawn_[r] = plan_.rows[r].draw(random);
            // A sample writes only element s of each series, so threads write disjoint elements
            // without a lock.
            inputs[r].values[s] = drawn_[r];
        }
        analysis_.evaluate(drawn_, outputs_);
        for (std::size_t o = 0; o < outputs_.size(); ++o)
            outputs[o].values[s] = outputs_[o];
    }

  private:
    const RunPlan& plan_;
    ProbabilisticSampleAnalysis analysis_;
    std::vector<double> drawn_;
    std::vector<double> outputs_;
};

// What the threads of a run share.
class SampleScheduler {
  public:
    // step_ is a hundredth of the total, at least 1: for example 250 samples give 2, and 50
    // samples give 1.
    SampleScheduler(int total, const MonteCarloOptions& options)
        : total_(total), done_(static_cast<std::size_t>(total), 0), options_(options),
          step_(std::max(1, total / 100)), start_(now()), lastReport_(start_)
    {
    }

    // Runs samples on a worker of its own until none is left, the run is stopped or a thread
    // failed. An error is kept for rethrowError, so that it never leaves a thread.
    void work(const TParametres& model, const RunPlan& plan, std::vector<MonteCarloSeries>& inputs,
              std::vector<MonteCarloSeries>& outputs)
    {
        try {
            SampleWorker worker(model, plan);
            for (;;) {
                // fetch_add hands out non-overlapping blocks, 0, 64, 128 and so on; a start at or
                // past the total ends this thread.
                const int first = next_.fetch_add(blockSize);
                if (first >= total_)
                    return;
                for (int s = first; s < std::min(total_, first + blockSize); ++s) {
                    // A stop or another thread's failure is seen before each sample, leaving later
                    // samples undone; completedPrefix then excludes them.
                    if (!options_.running->load(std::memory_order_relaxed) || failed_.load())
                        return;
                    worker.run(s, inputs, outputs);
                    // Each sample is marked individually because blocks finish out of order.
                    done_[static_cast<std::size_t>(s)] = 1;
                    if (options_.progress)
                        report(completed_.fetch_add(1) + 1);
                }
            }
        } catch (...) {
            // Only the first error is kept; setting failed_ makes the other threads leave at their
            // next sample.
            const std::lock_guard lock(mutex_);
            if (!error_)
                error_ = std::current_exception();
            failed_ = true;
        }
    }

    void rethrowError() const
    {
        if (error_)
            std::rethrow_exception(error_);
    }

    // The number of samples completed before the first one missing.
    int completedPrefix() const
    {
        // For example, with samples 0 to 99 done and 100 missing after a stop, this returns 100
        // even if later samples finished, so the series carry no gaps.
        return static_cast<int>(std::find(done_.begin(), done_.end(), 0) - done_.begin());
    }

  private:
    static std::int64_t now()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    // Reports when the count enters a new hundredth of the run (or the last sample is done),
    // or 100 ms after the last report; a count below one already reported is not reported.
    void report(int completed)
    {
        constexpr std::int64_t interval = 100'000'000; // 100 ms
        const std::int64_t t = now();
        const auto due = [&] {
            return completed / step_ > reported_.load() / step_ || completed == total_ ||
                   t - lastReport_.load() >= interval;
        };
        // This first test skips most calls without taking the lock; it is repeated under the lock
        // because another thread may have reported meanwhile.
        if (!due())
            return;
        const std::lock_guard lock(mutex_);
        // A count at or below one already reported is dropped, so reports never go backwards when
        // threads arrive out of order.
        if (completed <= reported_.load() || !due())
            return;
        reported_ = completed;
        lastReport_ = t;
        // For example 37 of 250 samples give 14.8, reported as 15 percent.
        const double percent = 100.0 * completed / total_;
        options_.progress({completed, total_, static_cast<int>(std::nearbyint(percent)),
                           static_cast<double>(t - start_) * 1e-9});
    }

    const int total_;
    std::vector<char> done_;
    const MonteCarloOptions& options_;
    const int step_;
    const std::int64_t start_;
    // The counters every thread writes, each on its own cache line.
    alignas(64) std::atomic<int> next_{0};
    alignas(64) std::atomic<int> completed_{0};
    alignas(64) std::atomic<bool> failed_{false};
    std::atomic<std::int64_t> lastReport_;
    std::atomic<int> reported_{0};
    std::mutex mutex_;
    std::exception_ptr error_;
};

int threadCount(const MonteCarloOptions& options, int samples)
{
    const int wanted = options.threads > 0
                           ? options.threads
                           : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // At most one thread per block: 100 samples make 2 blocks, so at most 2 threads run on any
    // machine; zero samples still give 1.
    const int blocks = (samples + blockSize - 1) / blockSize;
    return std::clamp(blocks, 1, wanted);
}

// Runs the samples; returns how many of them, from the first, were completed.
int runSamples(const TParametres& model, const RunPlan& plan, int total,
               const MonteCarloOptions& options, std::vector<MonteCarloSeries>& inputs,
               std::vector<MonteCarloSeries>& outputs)
{
    SampleScheduler scheduler(total, options);
    const auto work = [&] { scheduler.work(model, plan, inputs, outputs); };
    std::vector<std::jthread> threads;
    // The calling thread works too, so only the count minus one extra threads are started.
    for (int t = 1; t < threadCount(options, total); ++t)
        threads.emplace_back(work);
    work();
    // All threads are joined before the error is rethrown and before done_ is read.
    for (std::jthread& t : threads)
        t.join();
    scheduler.rethrowError();
    return scheduler.completedPrefix();
}

bool memoryAllowsRun(const MonteCarloOptions& options, int samples, int seriesCount)
{
    const auto available =
        options.availableMemory ? options.availableMemory() : availableMemoryKb();
    const std::int64_t needed = neededMemoryKb(samples, seriesCount);
    // Without a memory figure, or without a way to ask the user, the run proceeds; otherwise the
    // answer to the low-memory message decides.
    if (!available || needed <= *available || !options.confirmLowMemory)
        return true;
    return options.confirmLowMemory(lowMemoryMessage(*available, needed));
}

void storeStatistics(TParametres& model, const MonteCarloRun& run, const RunPlan& plan,
                     int intervals)
{
    // The statistics arrays are cleared first, so any row without a series keeps zeros.
    for (auto* a : {&model.monteCarloMean, &model.monteCarloStdDev, &model.monteCarloMinimum,
                    &model.monteCarloMaximum, &model.monteCarloFailureProbability})
        a->fill(0);
    for (auto& pdf : model.monteCarloPdf)
        pdf.assign(static_cast<std::size_t>(intervals + 1), 0.0);
    for (std::size_t r = 0; r < run.inputs.size(); ++r)
        storeSeriesStatistics(model, static_cast<std::size_t>(plan.rows[r].row), run.inputs[r]);
    for (const MonteCarloSeries& s : run.outputs)
        storeSeriesStatistics(model, static_cast<std::size_t>(probabilisticRowCount + s.code), s);
}

} // namespace

MonteCarloRun runMonteCarlo(TParametres& model, const MonteCarloOptions& options)
{
    const RunPlan plan = makePlan(model, options);
    MonteCarloRun run;
    // A negative simulation count is treated as zero samples.
    run.requested = std::max(0, static_cast<int>(model.simulationCount));
    run.inputs.resize(plan.rows.size());
    run.outputs.resize(plan.sample.outputs.size());
    for (std::size_t r = 0; r < plan.rows.size(); ++r)
        run.inputs[r].code = plan.rows[r].parameter;
    for (std::size_t o = 0; o < plan.sample.outputs.size(); ++o)
        run.outputs[o].code = plan.sample.outputs[o];

    const int seriesCount = static_cast<int>(run.inputs.size() + run.outputs.size());
    // When declined, the series are never sized and no sample runs, yet statistics and files are
    // still produced from the run as it stands.
    run.memoryDeclined = !memoryAllowsRun(options, run.requested, seriesCount);
    if (!run.memoryDeclined) {
        for (auto* group : {&run.inputs, &run.outputs})
            for (MonteCarloSeries& s : *group)
                s.values.resize(static_cast<std::size_t>(run.requested));
        run.completed = runSamples(model, plan, run.requested, options, run.inputs, run.outputs);
    }

    // Finiteness is checked over the completed samples only, before the series are cut to them.
    checkFiniteSamples(run.inputs, run.outputs, run.completed);
    const int intervals = monteCarloIntervals(model);
    for (MonteCarloSeries& s : run.inputs) {
        // Each series is cut to the completed prefix before it is summarised, so a stopped run's
        // statistics cover only the samples done without a gap.
        s.values.resize(static_cast<std::size_t>(run.completed));
        summariseSeries(s, false, intervals);
    }
    for (MonteCarloSeries& s : run.outputs) {
        s.values.resize(static_cast<std::size_t>(run.completed));
        summariseSeries(s, true, intervals);
    }
    checkFiniteStatistics(run.inputs, run.outputs);
    storeStatistics(model, run, plan, intervals);
    writeMonteCarloFiles(model, run.inputs, run.outputs);
    return run;
}

} // namespace kelvo
