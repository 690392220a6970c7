import threading
import time

import numpy as np
import pytest

import kelvo
from conftest import EXAMPLES, plain, read_json


@pytest.mark.parametrize("example", ["metric-dam.dam", "imperial-dam.json"])
def test_analyze_equals_the_command_lines_json(cli, tmp_path, example):
    cli("analyze", EXAMPLES / example, "--json", tmp_path / "results.json", "--seed", 11,
        "--output-folder", tmp_path)
    results = kelvo.analyze(kelvo.Model.read(EXAMPLES / example), seed=11)
    assert plain(results) == read_json(tmp_path / "results.json")


def test_lists_of_numbers_are_arrays():
    results = kelvo.analyze(kelvo.Model.read(EXAMPLES / "metric-dam.dam"))
    model = kelvo.Model.read(EXAMPLES / "metric-dam.dam")
    for name, values in results["loads"].items():
        assert isinstance(values, np.ndarray) and values.dtype == np.float64, name
        assert values.shape == (model["liftJointCount"] + 1,), name
    assert isinstance(results["entries"], list)
    base = results["combinations"][0]["joints"][0]
    assert isinstance(base["upliftPointPressures"], np.ndarray)
    assert isinstance(base["slidingSafetyPeak"], float)


def test_analysis_leaves_the_model_and_the_folder_alone(tmp_path, monkeypatch):
    monkeypatch.chdir(tmp_path)
    model = kelvo.Model.read(EXAMPLES / "imperial-dam.dam")
    model["simulationCount"] = 200
    model["probabilisticSaveFlags"] = [True, True, True, True]
    model["incrementalSaveToFile"] = True
    before = model.copy()
    kelvo.analyze(model)
    assert model == before
    assert list(tmp_path.iterdir()) == []


def test_an_input_the_analysis_refuses_raises_its_message(cli, tmp_path):
    model = kelvo.Model.read(EXAMPLES / "imperial-dam.dam")
    deviations = model["probabilisticStdDev"]
    deviations[0] = 0.0  # a normal row without spread cannot be drawn
    model["probabilisticStdDev"] = deviations
    path = tmp_path / "refused.json"
    model.write(path)
    with pytest.raises(kelvo.AnalysisError) as raised:
        kelvo.analyze(model)
    with pytest.raises(AssertionError) as command:
        cli("analyze", path)
    lines = str(raised.value).splitlines()
    assert lines and all(line in str(command.value) for line in lines)


def test_threads_must_not_be_negative():
    with pytest.raises(ValueError, match="threads"):
        kelvo.analyze(kelvo.Model(), threads=-1)


def test_other_threads_run_while_the_core_computes():
    model = kelvo.Model.read(EXAMPLES / "imperial-dam.dam")
    started = threading.Event()

    def simulate():
        started.set()
        kelvo.monte_carlo(model, samples=400_000, threads=1)

    worker = threading.Thread(target=simulate)
    worker.start()
    started.wait()
    time.sleep(0.05)
    # Holding the interpreter lock for the whole run, the worker would let this line run only
    # once it had finished.
    assert worker.is_alive()
    worker.join()
