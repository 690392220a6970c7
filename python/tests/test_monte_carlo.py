import numpy as np
import pytest

import kelvo
import kelvo.distributed
from conftest import EXAMPLES

STATISTICS = ("mean", "stdDev", "minimum", "maximum", "failureProbability")


@pytest.fixture(scope="module")
def model():
    return kelvo.Model.read(EXAMPLES / "imperial-dam.dam")


@pytest.fixture(scope="module")
def client():
    distributed = pytest.importorskip("dask.distributed")
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  dashboard_address=None) as cluster:
        with distributed.Client(cluster) as client:
            yield client


def assert_same_run(run, expected):
    assert run["samples"] == expected["samples"]
    for group in ("inputs", "outputs"):
        assert len(run[group]) == len(expected[group])
        for series, wanted in zip(run[group], expected[group]):
            assert series["name"] == wanted["name"]
            np.testing.assert_array_equal(series["values"], wanted["values"])
            np.testing.assert_array_equal(series["pdf"], wanted["pdf"])
            for name in STATISTICS:
                assert series.get(name) == wanted.get(name), (series["name"], name)


def test_run_holds_samples_and_statistics(model):
    run = kelvo.monte_carlo(model, samples=500, seed=3)
    assert run["samples"] == 500
    assert [s["probabilisticInputParameter"] for s in run["inputs"]] == [6, 4, 10]
    friction = run["inputs"][1]["values"]
    assert friction.shape == (500,)
    assert 0.8 <= friction.min() and friction.max() <= 1.4
    assert run["inputs"][1]["mean"] == pytest.approx(friction.mean(), rel=1e-12)
    sliding = next(s for s in run["outputs"] if s["output"] == 3)
    assert sliding["failureProbability"] == np.mean(sliding["values"] < 1)


def test_ranges_started_at_their_first_sample_join_into_the_run(model):
    whole = kelvo.monte_carlo(model, samples=300, seed=5)
    head = kelvo.monte_carlo(model, samples=100, seed=5)
    tail = kelvo.monte_carlo(model, samples=200, seed=5, first_sample=100)
    for group in ("inputs", "outputs"):
        for k, series in enumerate(whole[group]):
            joined = np.concatenate([head[group][k]["values"], tail[group][k]["values"]])
            np.testing.assert_array_equal(joined, series["values"])


def test_the_seed_chooses_the_samples(model):
    first = kelvo.monte_carlo(model, samples=50, seed=1)
    again = kelvo.monte_carlo(model, samples=50, seed=1, threads=2)
    other = kelvo.monte_carlo(model, samples=50, seed=2)
    assert_same_run(again, first)
    assert not np.array_equal(other["inputs"][0]["values"], first["inputs"][0]["values"])


@pytest.mark.parametrize("options, words", [
    ({"samples": -1}, "samples"),
    ({"threads": -2}, "threads"),
])
def test_refused_options_are_named(model, options, words):
    with pytest.raises(ValueError, match=words):
        kelvo.monte_carlo(model, **options)


def test_run_split_over_a_local_cluster_equals_one_process(model, client):
    local = kelvo.monte_carlo(model, samples=2_001, seed=9, threads=1)
    split = kelvo.distributed.monte_carlo(client, model, 2_001, chunks=5, seed=9)
    assert_same_run(split, local)


def test_map_gives_the_rows_of_each_model_in_order(model, client):
    models = []
    for level in (1185.0, 1190.0, 1195.0):
        section = model.copy()
        section["simulationCount"] = 100
        means = section["probabilisticMean"]
        means[0] = level
        section["probabilisticMean"] = means
        models.append(section)
    rows = kelvo.distributed.map(client, models, "monte_carlo", batch_size=2, seed=4)
    expected = [{"model": index, **row} for index, section in enumerate(models)
                for row in kelvo.records.monte_carlo_records(
                    kelvo.monte_carlo(section, seed=4, threads=1))]
    assert rows == expected
    assert len({tuple(row) for row in rows}) == 1


def test_map_records_a_failed_model_when_asked(model, client):
    refused = model.copy()
    deviations = refused["probabilisticStdDev"]
    deviations[0] = 0.0
    refused["probabilisticStdDev"] = deviations
    rows = kelvo.distributed.map(client, [refused], "monte_carlo", errors="record")
    assert rows[0]["model"] == 0 and rows[0]["error"]
    with pytest.raises(kelvo.AnalysisError):
        kelvo.distributed.map(client, [refused], "monte_carlo")


def test_map_refuses_an_unknown_task(client):
    with pytest.raises(ValueError, match="fragilty"):
        kelvo.distributed.map(client, [], "fragilty")
