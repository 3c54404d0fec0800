"""The commentator's lines before a match. Each has several takes, which come round in turn."""

# Section, type, and the number of takes. Unequal numbers keep the same lines from always meeting.
LINES = [
    (1, 1, 9),  # The welcome.
    (2, 1, 8),  # The opponent: ordinary, a favourite, the master.
    (2, 2, 3),
    (2, 3, 4),
    (3, 1, 4),  # The player's fish: micro, mini, full-grown, at its cap.
    (3, 2, 4),
    (3, 3, 7),
    (3, 4, 3),
    (4, 1, 5),  # The rules.
]


def records():
    for section, kind, takes in LINES:
        for take in range(takes):
            yield {"section": section, "type": kind, "take": take, "takes": takes, "text": f"commentary_{section}_{kind}_{take + 1}"}
