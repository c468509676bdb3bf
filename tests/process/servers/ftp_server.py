#!/usr/bin/python3
"""FTP server for the upload tests: serves one folder on 127.0.0.1 on a free port.

Prints "PORT <n>" once it listens, then serves until stdin closes or it is killed.
Usage: ftp_server.py ROOT USER PASSWORD [READ_ONLY_SUBFOLDER ...]
With FTP_READ_LIMIT set (bytes per second) uploads arrive no faster than that, so that a test
can stop the server while a file is half sent. FTP_PERM sets the user's permissions (pyftpdlib's
letters; "elrw" is an upload-only account that may not rename or delete), and with
FTP_NO_RENAME_ONTO_EXISTING set RNTO onto an existing name is refused, as some servers do.
FTP_RENAME_RULE changes one more rule, RNTO onto an existing name refused as well:
"keep-aside": a hidden upload file (".glimmerset-*") may not be renamed, so that an older file
moved aside can be renamed neither back nor over; "close-after-aside": the control connection
closes right after a file was renamed to a hidden ".old" name, as a connection lost there.
FTP_CUT_STORE="PATTERN:BYTES[:exit]" ends the session once BYTES of an upload to a name that
matches PATTERN (a shell pattern on the file name) have arrived, leaving the file cut there; with
":exit" the whole server ends at that moment, as one that is switched off. With BYTES 0 the
session ends as the store is asked for: the file is made, empty, and no reply goes out.
"""
import fnmatch
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


def is_upload_file(path, suffix=""):
    name = os.path.basename(path)
    return name.startswith(".glimmerset-") and name.endswith(suffix)


class NoRenameOntoExisting(FTPHandler):
    rule = ""

    def ftp_RNTO(self, path):
        source = self._rnfr
        if source and os.path.lexists(path):
            self._rnfr = None
            self.respond("550 File exists.")
            return
        if source and self.rule == "keep-aside" and is_upload_file(source):
            self._rnfr = None
            self.respond("550 Not allowed.")
            return
        result = FTPHandler.ftp_RNTO(self, path)
        if self.rule == "close-after-aside" and is_upload_file(path, ".old"):
            self.close_when_done()
        return result


def cutting_dtp(base, rule):
    """A data channel class that cuts uploads as FTP_CUT_STORE says."""
    parts = rule.split(":")
    pattern, limit = parts[0], int(parts[1])
    ends_server = len(parts) > 2 and parts[2] == "exit"

    class CuttingDTPHandler(base):
        def cuts(self):
            return (self.receive and self.file_obj is not None
                    and fnmatch.fnmatch(os.path.basename(self.file_obj.name), pattern))

        def handle_read(self):
            if not self.cuts():
                return base.handle_read(self)
            self.ac_in_buffer_size = max(1, min(65536, limit - self.tot_bytes_received))
            base.handle_read(self)
            if self.tot_bytes_received >= limit:
                self.file_obj.flush()
                if ends_server:
                    os._exit(0)
                self.cmd_channel.close()

        # pyftpdlib binds the read event to its own handle_read.
        handle_read_event = handle_read

    return CuttingDTPHandler


def cutting_store(base, rule):
    """A command handler that ends the session on a store FTP_CUT_STORE names with 0 bytes."""
    parts = rule.split(":")
    pattern = parts[0]
    ends_server = len(parts) > 2 and parts[2] == "exit"

    class CuttingStoreHandler(base):
        def ftp_STOR(self, file, mode="w"):
            if not fnmatch.fnmatch(os.path.basename(file), pattern):
                return base.ftp_STOR(self, file, mode)
            open(file, "wb").close()
            if ends_server:
                os._exit(0)
            self.close()
            return None

    return CuttingStoreHandler


def main():
    root, user, password = sys.argv[1:4]
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm=os.environ.get("FTP_PERM", "elradfmwMT"))
    for sub in sys.argv[4:]:
        authorizer.override_perm(user, os.path.join(root, sub), perm="elr", recursive=True)

    handler = FTPHandler
    if os.environ.get("FTP_NO_RENAME_ONTO_EXISTING") or os.environ.get("FTP_RENAME_RULE"):
        handler = NoRenameOntoExisting
        handler.rule = os.environ.get("FTP_RENAME_RULE", "")
    cut_rule = os.environ.get("FTP_CUT_STORE")
    cut_at_store = cut_rule and int(cut_rule.split(":")[1]) == 0
    if cut_at_store:
        handler = cutting_store(handler, cut_rule)
    handler.authorizer = authorizer
    handler.passive_ports = None
    # A refused login is answered at once: pyftpdlib's default 3 s pause only slows the tests.
    handler.auth_failed_timeout = 0
    read_limit = int(os.environ.get("FTP_READ_LIMIT", "0"))
    if read_limit > 0:
        dtp = ThrottledDTPHandler
        dtp.read_limit = read_limit
        handler.dtp_handler = dtp
    if cut_rule and not cut_at_store:
        handler.dtp_handler = cutting_dtp(handler.dtp_handler, cut_rule)
    server = FTPServer(("127.0.0.1", 0), handler)
    print("PORT %d" % server.address[1], flush=True)

    # The test closes our stdin when it is done; end then even if kill is missed.
    def watch_stdin():
        sys.stdin.read()
        server.close_all()
        os._exit(0)

    threading.Thread(target=watch_stdin, daemon=True).start()
    server.serve_forever(handle_exit=False)


if __name__ == "__main__":
    import logging
    logging.basicConfig(level=logging.WARNING)
    main()
