#!/usr/bin/env python3
"""Start-up as a user feels it: from exec of the real program to the first frame with the board
painted, on the X server named by DISPLAY (Xvfb), with the sample home board given on the
command line and a fresh program folder each run (only the board and a configuration naming
the interface language and the voice, as after the first start).

The program writes the monotonic clock's time when its board's first paint has been handed to
the X server (VOSTRIMAL_FIRST_PAINT_MARK); the time of exec is taken here from the same clock.

Two cases, each in a private HOME and XDG_RUNTIME_DIR:
  startup_to_board_ms             no speech-dispatcher server at all
  startup_stuck_speech_server_ms  a speech-dispatcher socket that accepts and never answers

Usage: startup_bench.py VOSTRIMAL_BINARY SAMPLES_FOLDER [RUNS]
"""
import os
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

TARGET_MS = 500


class StuckServer:
    """A speech-dispatcher socket that accepts every connection and never answers."""

    def __init__(self, path):
        os.makedirs(os.path.dirname(path), mode=0o700, exist_ok=True)
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(path)
        self.listener.listen(16)
        self.held = []
        self.thread = threading.Thread(target=self._accept, daemon=True)
        self.thread.start()

    def _accept(self):
        while True:
            try:
                connection, _ = self.listener.accept()
            except OSError:
                return
            self.held.append(connection)

    def close(self):
        self.listener.close()
        for connection in self.held:
            connection.close()


def stop_spawned_server(runtime):
    """Stops a speech-dispatcher that was started on demand in this run's folder, if any."""
    pid_file = os.path.join(runtime, "speech-dispatcher", "pid", "speech-dispatcher.pid")
    try:
        with open(pid_file, encoding="ascii") as f:
            os.kill(int(f.read().strip()), signal.SIGKILL)
    except (OSError, ValueError):
        pass


def one_start(binary, samples, stuck):
    with tempfile.TemporaryDirectory(prefix="vostrimal-startup-", ignore_cleanup_errors=True) as root:
        home = os.path.join(root, "home")
        runtime = os.path.join(root, "run")
        program = os.path.join(root, "program")
        for folder in (home, program):
            os.makedirs(folder)
        # No speech server may start on demand either: libspeechd would spawn one.
        speechd_conf = os.path.join(home, ".config", "speech-dispatcher")
        os.makedirs(speechd_conf)
        with open(os.path.join(speechd_conf, "speechd.conf"), "w", encoding="ascii") as conf:
            conf.write("DisableAutoSpawn\n")
        os.makedirs(runtime, mode=0o700)
        for name in os.listdir(samples):
            if name.endswith((".pla", ".png")):
                shutil.copy(os.path.join(samples, name), program)
        with open(os.path.join(program, "vostrimal.ini"), "w", encoding="utf-8") as ini:
            ini.write("[vostrimal]\r\nLlengua=Català\r\n[tts]\r\nNumero sintetitzador=0\r\n"
                      "Grup veu triada=MSP\r\nVeu triada=eSpeak NG - Catalan\r\n")
        socket_path = os.path.join(runtime, "speech-dispatcher", "speechd.sock")
        server = StuckServer(socket_path) if stuck else None
        mark = os.path.join(root, "painted")
        env = dict(os.environ)
        env.update({
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "VOSTRIMAL_HOME": program,
            "VOSTRIMAL_FIRST_PAINT_MARK": mark,
            # Both cases name the socket, so that libspeechd never starts a server of its own.
            "SPEECHD_ADDRESS": "unix_socket:" + socket_path,
        })
        # The sound server of the session stays reachable, as on a desktop.
        pulse = os.path.join(os.environ.get("XDG_RUNTIME_DIR", ""), "pulse", "native")
        if os.environ.get("XDG_RUNTIME_DIR") and os.path.exists(pulse):
            env.setdefault("PULSE_SERVER", "unix:" + pulse)
        start = time.monotonic_ns()
        process = subprocess.Popen([binary, os.path.join(program, "inici.pla")], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        painted = None
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline and process.poll() is None:
            try:
                with open(mark, encoding="ascii") as f:
                    text = f.read().strip()
                if text:
                    painted = int(text)
                    break
            except FileNotFoundError:
                pass
            time.sleep(0.005)
        process.terminate()
        try:
            process.wait(timeout=15)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        if server:
            server.close()
        stop_spawned_server(runtime)
        return None if painted is None else (painted - start) / 1e6


def main():
    binary, samples = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    for name, stuck in (("startup_to_board_ms", False), ("startup_stuck_speech_server_ms", True)):
        # One start first, so that both cases find the libraries in the page cache.
        one_start(binary, samples, stuck)
        times = [one_start(binary, samples, stuck) for _ in range(runs)]
        measured = [t for t in times if t is not None]
        if len(measured) < runs:
            print(f"{name} unmeasured (the board was not painted in 30 s) ms target {TARGET_MS}")
            continue
        print(f"startup: {name} over {runs} starts: "
              + " ".join(f"{t:.0f}" for t in measured), file=sys.stderr)
        print(f"{name} {statistics.median(measured):.0f} ms target {TARGET_MS}")


if __name__ == "__main__":
    main()
