#!/usr/bin/env python3
"""Times of the kelvo Python module: a fleet of Monte-Carlo runs through kelvo.distributed.map
on local Dask clusters of one and two workers, and the per-call overhead of kelvo.analyze
beside the core's own analysis time (bench_analysis, fullAnalysis).

    PYTHONPATH=build/python python3 bench/python_module.py --build build
    PYTHONPATH=build/python python3 bench/python_module.py --build build --sections 40 --samples 5000

The default is the full size: 200 sections of 20 000 samples each, every run with threads=1.
Cluster start-up is not counted. On a shared machine a smaller size gives the same ratio.
"""

import argparse
import json
import pathlib
import subprocess
import time

import kelvo
import kelvo.distributed

SOURCE = pathlib.Path(__file__).resolve().parents[1]


def fleet(sections, samples):
    """The imperial example, whose Monte-Carlo run samples three inputs, with its normal
    reservoir level shifted a little from section to section."""
    example = kelvo.Model.read(SOURCE / "examples" / "imperial-dam.dam")
    models = []
    for k in range(sections):
        model = example.copy()
        model["simulationCount"] = samples
        means = model["probabilisticMean"]
        means[0] -= 5.0 * k / max(1, sections - 1)
        model["probabilisticMean"] = means
        models.append(model)
    return models


def map_seconds(models, workers):
    from dask.distributed import Client, LocalCluster

    with LocalCluster(n_workers=workers, threads_per_worker=1, dashboard_address=None) as cluster:
        with Client(cluster) as client:
            client.wait_for_workers(workers)
            kelvo.distributed.map(client, models[:workers], "monte_carlo")  # workers warm
            start = time.perf_counter()
            rows = kelvo.distributed.map(client, models, "monte_carlo", threads=1)
            seconds = time.perf_counter() - start
    assert len({row["model"] for row in rows}) == len(models)
    return seconds


def analyze_overhead(build, repeats):
    model = kelvo.Model.read(SOURCE / "examples" / "metric-dam.dam")
    kelvo.analyze(model)
    start = time.perf_counter()
    for _ in range(repeats):
        kelvo.analyze(model)
    per_call = (time.perf_counter() - start) / repeats
    report = subprocess.run(
        [str(pathlib.Path(build) / "bench_analysis"), "--benchmark_filter=fullAnalysis",
         "--benchmark_format=json"], capture_output=True, text=True, check=True)
    benchmark = json.loads(report.stdout)["benchmarks"][0]
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[benchmark["time_unit"]]
    core = benchmark["real_time"] * scale
    return per_call, core


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build", help="build folder holding bench_analysis")
    parser.add_argument("--sections", type=int, default=200)
    parser.add_argument("--samples", type=int, default=20000)
    parser.add_argument("--repeats", type=int, default=200, help="calls of kelvo.analyze timed")
    arguments = parser.parse_args()

    models = fleet(arguments.sections, arguments.samples)
    one = map_seconds(models, 1)
    two = map_seconds(models, 2)
    print(f"kelvo.distributed.map, {arguments.sections} Monte-Carlo runs of "
          f"{arguments.samples} samples, threads=1:")
    print(f"  1 worker  {one:8.2f} s")
    print(f"  2 workers {two:8.2f} s   speed-up {one / two:.2f}x")

    per_call, core = analyze_overhead(arguments.build, arguments.repeats)
    print("kelvo.analyze of the metric example:")
    print(f"  per call        {per_call * 1e3:8.3f} ms")
    print(f"  core analysis   {core * 1e3:8.3f} ms (bench_analysis fullAnalysis)")
    print(f"  overhead        {(per_call - core) * 1e3:8.3f} ms a call")


if __name__ == "__main__":
    main()
