"""The matches of the eight leagues."""

from master._ladder import matches


def records():
    return [match for match in matches() if match["league_id"] < 100]
