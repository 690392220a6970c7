"""Studies of many models on a Dask cluster (dask.distributed), the same code on a LocalCluster
of one machine and on a cluster of many.

    from dask.distributed import Client, LocalCluster
    import kelvo, kelvo.distributed

    with LocalCluster(n_workers=2, threads_per_worker=1) as cluster, Client(cluster) as client:
        table = kelvo.distributed.map(client, models, "analyze")
        run = kelvo.distributed.monte_carlo(client, model, 100_000, chunks=8, seed=7)

Models travel to the workers as the bytes of their .dam file; the workers import kelvo, so it
must be installed (or on PYTHONPATH) where they run.
"""

import math

import numpy as np

import kelvo
from kelvo import _kelvo
from kelvo import records


def _analyze(model, **options):
    return records.analysis_records(kelvo.analyze(model, **options))


def _monte_carlo(model, **options):
    return records.monte_carlo_records(kelvo.monte_carlo(model, **options))


def _reliability(model, **options):
    return records.reliability_records(kelvo.reliability(model, **options))


def _fragility(model, **options):
    return records.fragility_records(kelvo.fragility(model, **options))


# The tasks by name, each giving the rows of one model.
TASKS = {
    "analyze": _analyze,
    "monte_carlo": _monte_carlo,
    "reliability": _reliability,
    "fragility": _fragility,
}


def _rows_of(task, index, model, options, errors):
    try:
        rows = task(model, **options)
    except kelvo.KelvoError as error:
        if errors == "raise":
            raise
        return [{"model": index, "error": str(error)}]
    if isinstance(rows, dict):
        rows = [rows]
    return [{"model": index, **row} for row in rows]


def _run_batch(task, batch, options, errors):
    task = TASKS[task] if isinstance(task, str) else task
    return [row for index, model in batch for row in _rows_of(task, index, model, options, errors)]


def _worker_threads(client):
    workers = client.scheduler_info()["workers"].values()
    return max(1, sum(worker["nthreads"] for worker in workers))


def map(client, models, task, *, batch_size=None, errors="raise", **options):
    """Runs `task` on every model and returns the rows of all of them, in the order of the
    models, each row starting with "model", the model's index in `models`.

    task: "analyze" (a row per combination and joint), "monte_carlo" (a row per input and
    output), "reliability" (a row per output and method), "fragility" (a row per output and
    value of the load quantity; its options quantity, start, stop and steps are needed), or a
    function of a model and the
    options that returns a dict or a list of dicts. options go to the task; the built-in tasks
    run with threads=1 unless told otherwise, the workers' threads being the parallelism.
    Models go to the workers batch_size at a time (default: about four batches per worker
    thread), so that the scheduler's overhead stays small beside the computation. errors:
    "raise" stops at the first model whose computation fails, "record" gives that model one
    row with its message under "error" and goes on.
    """
    if isinstance(task, str) and task not in TASKS:
        raise ValueError(f"task: {task!r} is not one of {', '.join(TASKS)} or a function")
    if errors not in ("raise", "record"):
        raise ValueError(f"errors: {errors!r} is not \"raise\" or \"record\"")
    if isinstance(task, str):
        options.setdefault("threads", 1)
    indexed = list(enumerate(models))
    if batch_size is None:
        batch_size = max(1, math.ceil(len(indexed) / (4 * _worker_threads(client))))
    if batch_size < 1:
        raise ValueError(f"batch_size: {batch_size} is not a positive number")
    batches = [indexed[start:start + batch_size] for start in range(0, len(indexed), batch_size)]
    futures = [client.submit(_run_batch, task, batch, options, errors, pure=False)
               for batch in batches]
    return [row for rows in client.gather(futures) for row in rows]


def _monte_carlo_range(model, count, seed, threads, first):
    # A function of this module, which the workers find by its name; the core's own functions
    # cannot be pickled.
    return kelvo.monte_carlo(model, count, seed, threads, first)


def _ranges(samples, chunks):
    bounds = [samples * k // chunks for k in range(chunks + 1)]
    return [(bounds[k], bounds[k + 1] - bounds[k]) for k in range(chunks)
            if bounds[k + 1] > bounds[k]]


def _joined(part_series, output, intervals):
    values = np.concatenate([series["values"] for series in part_series])
    joined = {name: value for name, value in part_series[0].items()
              if name not in ("values", "mean", "stdDev", "minimum", "maximum", "pdf",
                              "failureProbability")}
    joined["values"] = values
    joined.update(_kelvo._summarise_series(values, output, intervals))
    return joined


def monte_carlo(client, model, samples, *, chunks=None, seed=None, threads=1):
    """The Monte-Carlo run of kelvo.monte_carlo(model, samples, seed) split into `chunks`
    ranges of samples (default: two per worker thread) computed on the workers and joined: the
    same per-sample values and statistics as the run in one process."""
    if samples < 0:
        raise ValueError(f"samples: {samples} is negative")
    if chunks is None:
        chunks = 2 * _worker_threads(client)
    if chunks < 1:
        raise ValueError(f"chunks: {chunks} is not a positive number")
    futures = [client.submit(_monte_carlo_range, model, count, seed, threads, first, pure=False)
               for first, count in _ranges(samples, chunks)]
    parts = client.gather(futures)
    if not parts:
        return kelvo.monte_carlo(model, 0, seed, threads)
    intervals = parts[0]["pdfIntervalCount"]
    run = {name: value for name, value in parts[0].items() if name not in ("inputs", "outputs")}
    run["first_sample"] = 0
    run["samples"] = sum(part["samples"] for part in parts)
    run["inputs"] = [_joined([part["inputs"][k] for part in parts], None, intervals)
                     for k in range(len(parts[0]["inputs"]))]
    run["outputs"] = [_joined([part["outputs"][k] for part in parts], series["output"], intervals)
                      for k, series in enumerate(parts[0]["outputs"])]
    return run
