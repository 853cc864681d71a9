"""The browser build's folder served on the loopback address as a static host would serve
it: each file's precompressed FILE.br or FILE.gz when the browser takes that encoding,
and a path where a test page posts its report (POST /report/KEY)."""
import http.server
import io
import os
import threading
import time

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
         ".webmanifest": "application/manifest+json"}


class Reports:
    def __init__(self):
        self.lock = threading.Condition()
        self.items = {}

    def put(self, key, body):
        with self.lock:
            self.items[key] = body
            self.lock.notify_all()

    def wait(self, key, seconds):
        end = time.monotonic() + seconds
        with self.lock:
            while key not in self.items:
                left = end - time.monotonic()
                if left <= 0:
                    return None
                self.lock.wait(left)
            return self.items.pop(key)

    def keys(self):
        with self.lock:
            return list(self.items)


class PageServer:
    """Serves folder on 127.0.0.1 at a free port until stop(). `sent` counts the bytes of
    each encoding sent ("br", "gzip", "identity"); `held` names files answered only after
    so many seconds, as over a slow network."""

    def __init__(self, folder, reports=None):
        self.reports = reports or Reports()
        self.sent = {}
        self.held = {}
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=folder, **kwargs)

            def send_head(self):
                path = self.translate_path(self.path)
                time.sleep(server.held.get(os.path.basename(path), 0))
                accepted = [e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")]
                for encoding, suffix in (("br", ".br"), ("gzip", ".gz")):
                    if encoding in accepted and os.path.isfile(path + suffix):
                        modified = self.date_time_string(int(os.path.getmtime(path + suffix)))
                        if self.headers.get("If-Modified-Since") == modified:
                            self.send_response(304)
                            self.end_headers()
                            return None
                        with open(path + suffix, "rb") as f:
                            body = f.read()
                        self.send_response(200)
                        self.send_header("Content-Type", self.guess_type(path))
                        self.send_header("Last-Modified", modified)
                        self.send_header("Content-Encoding", encoding)
                        self.send_header("Content-Length", str(len(body)))
                        self.send_header("Vary", "Accept-Encoding")
                        self.end_headers()
                        server.count(encoding, len(body))
                        return io.BytesIO(body)
                if os.path.isfile(path):
                    server.count("identity", os.path.getsize(path))
                return super().send_head()

            def do_POST(self):
                length = int(self.headers.get("Content-Length", "0"))
                if not self.path.startswith("/report/") or not 0 <= length <= 64 << 20:
                    self.send_error(404)
                    return
                server.reports.put(self.path[len("/report/"):], self.rfile.read(length))
                self.send_response(204)
                self.end_headers()

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.port = self.httpd.server_port
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def count(self, encoding, size):
        self.sent[encoding] = self.sent.get(encoding, 0) + size

    def stop(self):
        """Stops serving and closes the port: the page is then offline."""
        self.httpd.shutdown()
        self.httpd.server_close()

