import pytest

import kelvo
from conftest import EXAMPLES, plain, read_json

WEAKENED = EXAMPLES / "fragility" / "weakened-imperial-dam.json"
HAZARD = EXAMPLES / "fragility" / "weakened-imperial-dam-hazard.csv"


def test_fragility_equals_the_command_lines_json(cli, tmp_path):
    cli("fragility", WEAKENED, "--quantity", 1, "--from", 1180, "--to", 1198, "--steps", 3,
        "--output", 3, "--method", "form", "--hazard", HAZARD, "--json",
        tmp_path / "fragility.json")
    results = kelvo.fragility(kelvo.Model.read(WEAKENED), 1, 1180, 1198, 3, outputs=3,
                              method="form", hazard=HAZARD)
    assert plain(results) == read_json(tmp_path / "fragility.json")
    assert "annualFailure" in results["curves"][0]


@pytest.mark.parametrize("options, error, words", [
    ({"quantity": 8}, ValueError, "quantity"),
    ({"steps": 1}, ValueError, "steps"),
    ({"method": "guess"}, ValueError, "guess"),
    ({"hazard": "missing-hazard.csv"}, kelvo.ModelFileError, "missing-hazard.csv"),
    # The model's own random rows draw the drains' effectiveness: a curve cannot set it.
    ({"quantity": 7, "start": 0.2, "stop": 0.6}, ValueError, ""),
])
def test_refused_settings_say_why(options, error, words):
    call = {"quantity": 1, "start": 1180, "stop": 1198, "steps": 3, "outputs": 3,
            "method": "form", **options}
    with pytest.raises(error, match=words) as raised:
        kelvo.fragility(kelvo.Model.read(EXAMPLES / "imperial-dam.dam"), **call)
    assert str(raised.value)
