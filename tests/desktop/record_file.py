"""The record file DV.SAV as the tests read and write it: ten 52-byte
records (name, wins, losses, spare, 48-bit win rate, password, padding)."""

import math
import struct

RECORD = struct.Struct("<16siii6s16s2s")
assert RECORD.size == 52


def _short_string(data):
    return data[1:1 + min(data[0], 15)]


def read_slots(path):
    """Slots 1..10 as (name, wins, losses); names decoded from Big5-HKSCS."""
    with open(path, "rb") as file:
        data = file.read()
    slots = []
    for slot in range(10):
        name, win, loss, _, _, _, _ = RECORD.unpack_from(data, slot * RECORD.size)
        slots.append((_short_string(name).decode("big5hkscs"), win, loss))
    return slots


def _real48(value):
    if value == 0:
        return bytes(6)
    mantissa, exponent = math.frexp(value)  # value = mantissa * 2**exponent, 0.5 <= mantissa < 1
    fraction = round((2 * mantissa - 1) * 2**39)
    return bytes([exponent + 128, *fraction.to_bytes(5, "little")])


def _field(data):
    return bytes([len(data)]) + data.ljust(15, b"\0")


def record(name="", win=0, loss=0, password=""):
    """One record as the game leaves it after a table visit. The password is
    kept in the old encoded form (each byte's top bit flipped), which the
    game still accepts."""
    rate = win / max(loss, 1) + (win + loss) * 0.001 if name else 0
    encoded = bytes(b ^ 0x80 for b in password.upper().encode("big5hkscs"))
    return RECORD.pack(_field(name.encode("big5hkscs")), win, loss, 0, _real48(rate),
                       _field(encoded), bytes(2))


def write_file(path, records):
    """The record file with these records first and empty ones after."""
    records = list(records) + [record()] * (10 - len(records))
    with open(path, "wb") as file:
        file.write(b"".join(records))
