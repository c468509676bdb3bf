#!/usr/bin/python3
"""Reads a composed message with Python's own MIME parser and prints what it found as JSON:
headers, both boundaries, parser defects, and per attachment its name, type and the SHA-256
of the decoded bytes."""
import hashlib
import json
import sys
from email import message_from_string


def main():
    # The message is Latin-1 throughout (names in its headers included).
    with open(sys.argv[1], "rb") as f:
        msg = message_from_string(f.read().decode("latin-1"))
    out = {
        "to": msg["To"],
        "subject": msg["Subject"],
        "type": msg.get_content_type(),
        "boundary": msg.get_boundary(),
        "defects": [type(d).__name__ for part in msg.walk() for d in part.defects],
        "parts": [],
        "attachments": [],
    }
    parts = msg.get_payload() if msg.is_multipart() else []
    for part in parts:
        out["parts"].append({"type": part.get_content_type(), "boundary": part.get_boundary()})
    if len(parts) == 2 and parts[1].is_multipart():
        for att in parts[1].get_payload():
            data = att.get_payload(decode=True) or b""
            out["attachments"].append({
                "name": att.get_param("name"),
                "disposition": att.get("Content-Disposition", "").strip(),
                "type": att.get_content_type(),
                "sha256": hashlib.sha256(data).hexdigest(),
            })
    json.dump(out, sys.stdout)


if __name__ == "__main__":
    main()
