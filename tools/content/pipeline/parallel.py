"""Runs jobs on all cores and reports every failure, not only the first."""

import multiprocessing
import os
import traceback

from .step import ROOT, ContentError

_jobs = []


def describe(error):
    """The error with those lines of its traceback that lie in the project."""
    if isinstance(error, ContentError):
        return str(error)
    frames = [frame for frame in traceback.extract_tb(error.__traceback__) if frame.filename.startswith(str(ROOT))]
    frames = [frame for frame in frames if "/content/pipeline/" not in frame.filename] or frames
    return "\n" + "".join(traceback.format_list(frames) + traceback.format_exception_only(error)).rstrip()


def _run(index):
    title, job = _jobs[index]
    try:
        job()
    except Exception as error:
        return f"{title}: error: {describe(error)}"
    return None


def run_all(jobs):
    """Runs (title, function) pairs, each in a fresh fork, so closures work and no job sees what another imported."""
    if not jobs:
        return
    _jobs[:] = jobs
    workers = min(len(jobs), int(os.environ.get("BRAMFIN_CONTENT_JOBS", os.cpu_count())))
    with multiprocessing.get_context("fork").Pool(workers, maxtasksperchild=1) as pool:
        failures = [failure for failure in pool.imap_unordered(_run, range(len(jobs))) if failure]
    if failures:
        raise ContentError("\n".join(sorted(failures)))
