"""The matches of the extra leagues."""

from master._ladder import matches


def records():
    return [match for match in matches() if match["league_id"] >= 100]
