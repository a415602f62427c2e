# Runs Debian's Orca unchanged, with its --debug-file written line by line instead of in
# blocks, so that a test reads each utterance ("SPEECH OUTPUT") as soon as it is spoken.
# Usage: /usr/bin/python3 orca-line-log.py ORCA_ARGUMENTS... (with --debug-file=FILE among them)
import builtins
import runpy
import sys

log = next((a.split("=", 1)[1] for a in sys.argv[1:] if a.startswith("--debug-file=")), None)
_open = builtins.open


def _line_buffered(file, mode="r", *args, **kwargs):
    if log is not None and file == log and "w" in mode:
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)


builtins.open = _line_buffered
sys.argv = ["orca"] + sys.argv[1:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
