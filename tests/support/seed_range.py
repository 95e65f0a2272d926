"""The seeds a model comparison runs: FIRST:COUNT from its variable, else
from its --seeds value."""

import os
import re
import sys


def seed_range(variable, given, program):
    """(first, count); a value of another form ends the run with status 2."""
    text = os.environ.get(variable) or given
    m = re.fullmatch(r"(\d+):(\d+)", text or "")
    if not m:
        print("%s: %s must be FIRST:COUNT, not '%s'" % (program, variable, text), file=sys.stderr)
        sys.exit(2)
    return int(m.group(1)), int(m.group(2))
