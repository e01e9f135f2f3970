#!/usr/bin/env python3
"""Times fresh devserver requests while slow clients hang on it (loopback only, bounded in time).

Usage: tools/devserver_slow_clients.py DEVSERVER [SECONDS]

Starts DEVSERVER on a fresh data folder, keeps 200 TLS connections sending one header byte every 8 s
(re-opened when the server cuts them) and 200 that never start TLS, and times a request on a new TLS
connection every 0.5 s.
"""
import os
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import time

SLOW, SILENT = 200, 200


def main():
    binary = sys.argv[1]
    duration = min(float(sys.argv[2]) if len(sys.argv) > 2 else 30.0, 120.0)
    data = tempfile.mkdtemp(prefix="devserver-slow-")
    server = subprocess.Popen([binary, "serve", "--data-dir", data, "--port", "0"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        port = int(server.stdout.readline().decode().split(":")[2].split("/")[0])
        ctx = ssl.create_default_context(cafile=os.path.join(data, "cert.pem"))
        stop = time.time() + duration
        cuts = [0]

        def slow():
            while time.time() < stop:
                try:
                    raw = socket.create_connection(("127.0.0.1", port), timeout=30)
                    tls = ctx.wrap_socket(raw, server_hostname="127.0.0.1")
                    for byte in b"GET /api/v1/server:status HTTP/1.1\r\nHost: x\r\n":
                        tls.send(bytes([byte]))
                        time.sleep(8)
                        if time.time() >= stop:
                            return
                except OSError:
                    cuts[0] += 1

        def silent():
            while time.time() < stop:
                with socket.create_connection(("127.0.0.1", port)) as s:
                    s.settimeout(max(0.1, stop - time.time()))
                    try:
                        if s.recv(1) == b"":
                            cuts[0] += 1
                    except OSError:
                        pass

        for target, count in ((slow, SLOW), (silent, SILENT)):
            for _ in range(count):
                threading.Thread(target=target, daemon=True).start()
        time.sleep(2)
        times = []
        while time.time() < stop:
            started = time.time()
            with socket.create_connection(("127.0.0.1", port)) as raw:
                with ctx.wrap_socket(raw, server_hostname="127.0.0.1") as tls:
                    tls.sendall(b"GET /api/v1/server:status HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n")
                    if not tls.recv(4096).startswith(b"HTTP/1.1 200"):
                        print("a fresh request failed")
                        return 1
            times.append((time.time() - started) * 1000)
            time.sleep(0.5)
        times.sort()
        print("fresh requests %d: median %.1f ms, max %.1f ms; slow connections cut %d"
              % (len(times), times[len(times) // 2], times[-1], cuts[0]))
        return 0
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    sys.exit(main())
