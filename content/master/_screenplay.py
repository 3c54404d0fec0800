"""Turns a screenplay into the records of a story file.

    talk 1                                  The lines below belong to this talk.
        show hero left, show fish beside    A beat: directions carried out together. game/story/TalkStage.h lists them.
        enter mayor right                   The next beat waits for the one before.
        mayor: story_hello [after 1]        A line, by its text key, with a trigger for the scene before or after it.

The first beat of the talk that a scene opens with is already in place when the scene comes in.
"""

import re

# Whose name in characters.json the window shows for each speaker.
SPEAKERS = dict(
    narrator=0, dace=1, postman=2, miller=3, minnow=4, baker=5, doctor=6, granny=7, gudgeon=8,
    hero=1001, mayor=1003, mayor_intro=1003,
)

LINE = re.compile(r"(?P<speaker>\w+): (?P<text>\w+)(?: \[(?P<when>before|after) (?P<trigger>\d+)\])?")


def record(talk_id, beats, speaker="narrator", text="", when=None, trigger=0):
    return {
        "talk_id": talk_id,
        "directions": "; ".join(beats),
        "speaker": "" if speaker == "narrator" else speaker,
        "chara_id": SPEAKERS[speaker],
        "text": text,
        "effect_trigger_before": int(trigger) if when == "before" else 0,
        "effect_trigger_after": int(trigger) if when == "after" else 0,
    }


def lines_of_talk(talk_id, rows):
    beats = []
    for row in rows:
        if ":" in row:
            yield record(talk_id, beats, **LINE.fullmatch(row).groupdict())
            beats = []
        elif row and not row.startswith("#"):
            beats.append(row)
    if beats:
        yield record(talk_id, beats)


def lines_of(screenplay):
    records = []
    for talk in re.split(r"^talk ", screenplay, flags=re.MULTILINE)[1:]:
        talk_id, *rows = (row.strip() for row in talk.splitlines())
        records += lines_of_talk(int(talk_id), rows)
    return records
