"""A headless Chromium driven through its DevTools protocol (Debian's python3-websocket):
one page, its commands answered in order, its console and events kept for the caller."""
import json
import os
import signal
import subprocess
import time

import websocket


class DevToolsError(Exception):
    pass


class Chromium:
    """Starts Chromium on a profile folder with a DevTools port of its own and attaches to
    its first page. Close it with close(); a new one on the same profile is a restart of
    the browser with the same storage (and service workers)."""

    def __init__(self, chromium, profile, log, extra_flags=()):
        flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--remote-debugging-port=0", "--remote-allow-origins=*", f"--user-data-dir={profile}",
                 "--enable-logging=stderr", "--v=0", *extra_flags]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            flags.append("--no-sandbox")  # Chromium refuses to start as root without it
        port_file = os.path.join(profile, "DevToolsActivePort")
        if os.path.exists(port_file):
            os.remove(port_file)
        self.log = open(log, "ab")
        self.proc = subprocess.Popen([chromium, *flags, "about:blank"], stdout=self.log, stderr=self.log,
                                     stdin=subprocess.DEVNULL, start_new_session=True)
        self.next_id = 0
        self.events = []
        self.console = []
        try:
            port = self._wait_for_port(port_file)
            self.ws = websocket.create_connection(f"ws://127.0.0.1:{port}" + self._browser_path(port_file),
                                                  timeout=60, suppress_origin=True)
            targets = self.send("Target.getTargets")["targetInfos"]
            page = next(t for t in targets if t["type"] == "page")
            self.session = self.send("Target.attachToTarget", targetId=page["targetId"], flatten=True)["sessionId"]
            self.target = page["targetId"]
            self.page("Runtime.enable")
            self.page("Page.enable")
        except Exception:
            self.close()
            raise

    @staticmethod
    def _wait_for_port(port_file):
        end = time.monotonic() + 30
        while time.monotonic() < end:
            if os.path.exists(port_file):
                with open(port_file) as f:
                    lines = f.read().split("\n")
                if len(lines) >= 2 and lines[0].isdigit():
                    return int(lines[0])
            time.sleep(0.05)
        raise DevToolsError("Chromium did not open its DevTools port")

    @staticmethod
    def _browser_path(port_file):
        with open(port_file) as f:
            return f.read().split("\n")[1]

    def _command(self, method, session, params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        self.ws.send(json.dumps(message))
        while True:
            reply = json.loads(self.ws.recv())
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise DevToolsError(f"{method}: {reply['error'].get('message')}")
                return reply.get("result", {})
            self._keep(reply)

    def _keep(self, event):
        if event.get("method") == "Runtime.consoleAPICalled":
            args = event["params"].get("args", [])
            self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
        elif "method" in event:
            self.events.append(event)

    def send(self, method, **params):
        """A command to the browser itself."""
        return self._command(method, None, params)

    def page(self, method, **params):
        """A command to the page."""
        return self._command(method, self.session, params)

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page (awaited when a promise)."""
        result = self.page("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise DevToolsError(f"{expression}: {details.get('exception', {}).get('description') or details.get('text')}")
        return result["result"].get("value")

    def wait_for(self, expression, seconds, what):
        """Polls the expression until it is truthy; returns its value."""
        end = time.monotonic() + seconds
        while True:
            try:
                value = self.evaluate(expression)
            except DevToolsError:
                value = None  # the page is still loading
            if value:
                return value
            if time.monotonic() > end:
                raise DevToolsError(f"waited {seconds} s for {what}")
            time.sleep(0.1)

    def navigate(self, url):
        self.page("Page.navigate", url=url)

    def close(self):
        try:
            if getattr(self, "ws", None):
                self.ws.close()
        finally:
            try:
                os.killpg(self.proc.pid, signal.SIGTERM)
                self.proc.wait(10)
            except (ProcessLookupError, subprocess.TimeoutExpired):
                os.killpg(self.proc.pid, signal.SIGKILL)
                self.proc.wait()
            self.log.close()

