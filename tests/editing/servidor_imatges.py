#!/usr/bin/env python3
"""Picture sites for the download tests, on 127.0.0.1 (or the address given second) and a free
port (printed first); then the path of every request, a line each.

/f/<name>        a file of the folder given as the first argument
/redirect/<n>/<name>  n redirects, then /f/<name>
/slow/<name>     the file's first bytes, then a long silence
/big/<bytes>     that many bytes of a PNG signature and zeros, without a length
/biglen/<bytes>  a short body that claims that length
/to/<address>    a redirect to that address (percent-encoded)
"""
import http.server
import os
import sys
import time
import urllib.parse


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send_file(self, name, slow=False):
        path = os.path.join(sys.argv[1], os.path.basename(name))
        if not os.path.isfile(path):
            self.send_error(404)
            return
        data = open(path, "rb").read()
        self.send_response(200)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if slow:
            self.wfile.write(data[:16])
            self.wfile.flush()
            time.sleep(10)
        self.wfile.write(data)

    def do_GET(self):
        print(self.path, flush=True)
        parts = self.path.split("/")[1:]
        kind = parts[0]
        if kind == "f":
            self.send_file(parts[1])
        elif kind == "redirect":
            n = int(parts[1])
            target = "/f/%s" % parts[2] if n <= 1 else "/redirect/%d/%s" % (n - 1, parts[2])
            self.send_response(302)
            self.send_header("Location", target)
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif kind == "to":
            self.send_response(302)
            self.send_header("Location", urllib.parse.unquote(parts[1]))
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif kind == "slow":
            self.send_file(parts[1], slow=True)
        elif kind == "big":
            size = int(parts[1])
            self.send_response(200)
            self.send_header("Connection", "close")
            self.end_headers()
            self.close_connection = True
            chunk = b"\x89PNG\r\n\x1a\n" + b"\0" * 65528
            sent = 0
            try:
                while sent < size:
                    self.wfile.write(chunk)
                    sent += len(chunk)
            except (BrokenPipeError, ConnectionResetError):
                pass
        elif kind == "biglen":
            self.send_response(200)
            self.send_header("Content-Length", parts[1])
            self.end_headers()
            try:
                self.wfile.write(b"\x89PNG\r\n\x1a\n")
            except (BrokenPipeError, ConnectionResetError):
                pass
        else:
            self.send_error(404)


address = sys.argv[2] if len(sys.argv) > 2 else "127.0.0.1"
server = http.server.ThreadingHTTPServer((address, 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
server.serve_forever()
