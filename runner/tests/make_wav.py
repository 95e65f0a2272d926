# Reference recording for the WAV writer: the test's sample pattern written
# by Python's own wave module.
import struct
import sys
import wave


def sample(v):
    v &= 0xFFFF
    return v - 0x10000 if v >= 0x8000 else v


frames = int(sys.argv[2])
data = b"".join(struct.pack("<hh", sample(i * 37 + 1), sample(i * 11 + 5)) for i in range(frames))
with wave.open(sys.argv[1], "wb") as w:
    w.setnchannels(2)
    w.setsampwidth(2)
    w.setframerate(48000)
    w.writeframes(data)
