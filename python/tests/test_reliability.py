import pytest

import kelvo
from conftest import EXAMPLES, plain, read_json


def test_reliability_equals_the_command_lines_json(cli, tmp_path):
    example = EXAMPLES / "imperial-dam.dam"
    cli("reliability", example, "--output", 3, "--method", "form", "--method", "importance",
        "--json", tmp_path / "reliability.json", "--output-folder", tmp_path)
    results = kelvo.reliability(kelvo.Model.read(example), outputs=3,
                                methods=["form", "importance"])
    assert plain(results) == read_json(tmp_path / "reliability.json")
    methods = [e["method"] for e in results["outputs"][0]["estimates"]]
    assert methods == ["FORM", "importance sampling", "Monte-Carlo"]


@pytest.mark.parametrize("options, words", [
    ({"methods": "guess"}, "guess"),
    ({"outputs": 9}, "outputs"),
    ({"cov": 0.0}, "cov"),
    ({"max_evaluations": 10}, "max_evaluations"),
])
def test_refused_options_are_named(options, words):
    with pytest.raises(ValueError, match=words):
        kelvo.reliability(kelvo.Model.read(EXAMPLES / "imperial-dam.dam"), **options)


def test_a_model_without_random_inputs_raises_the_cores_message():
    with pytest.raises(kelvo.AnalysisError) as raised:
        kelvo.reliability(kelvo.Model.read(EXAMPLES / "metric-dam.dam"), methods="form")
    assert str(raised.value)
