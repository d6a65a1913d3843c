"""Three tavolux-serve replicas behind Debian's nginx, run as an ordinary
process with the packaged configuration (packaging/nginx/tavolux.conf, its
replicas' ports and its listening port changed) in a folder of its own:
every replica answers and every answer is the same; text is gzipped and the
page's files are cached.  The systemd unit passes systemd-analyze verify.
Exits 77 (skipped), saying why, without nginx."""
import gzip
import http.client
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import unittest

from serve_helpers import OCTAGON, PLAN, SERVE, Server, plan_run, query

SKIPPED = 77
NGINX = shutil.which("nginx") or ("/usr/sbin/nginx" if os.path.exists("/usr/sbin/nginx") else None)
PACKAGING = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging")
# Seconds nginx may take to start listening (a bound: the wait ends as soon as
# it accepts).
PATIENCE = 60


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def proxy_configuration(ports, listen_port):
    """The packaged configuration with the test's ports, and each answer
    naming the replica that gave it."""
    with open(os.path.join(PACKAGING, "nginx", "tavolux.conf")) as f:
        text = f.read()
    servers = iter(ports)
    text = re.sub(r"server 127\.0\.0\.1:\d+", lambda _: "server 127.0.0.1:%d" % next(servers), text)
    text = text.replace("listen 80;", "listen 127.0.0.1:%d;" % listen_port)
    text = text.replace("listen [::]:80;", "")
    return text.replace("location / {", "location / {\n        add_header X-Replica $upstream_addr always;")


class NginxTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.replicas = [Server() for _ in range(3)]
        cls.folder = tempfile.mkdtemp(prefix="tavolux-nginx-")
        cls.port = free_port()
        with open(os.path.join(cls.folder, "tavolux.conf"), "w") as f:
            f.write(proxy_configuration([r.port for r in cls.replicas], cls.port))
        with open(os.path.join(cls.folder, "nginx.conf"), "w") as f:
            f.write("""worker_processes 1;
pid {0}/nginx.pid;
error_log {0}/error.log;
events {{ worker_connections 256; }}
http {{
    access_log off;
    client_body_temp_path {0}/body;
    proxy_temp_path {0}/proxy;
    fastcgi_temp_path {0}/fastcgi;
    uwsgi_temp_path {0}/uwsgi;
    scgi_temp_path {0}/scgi;
    include {0}/tavolux.conf;
}}
""".format(cls.folder))
        cls.nginx = subprocess.Popen([NGINX, "-p", cls.folder, "-c",
                                      os.path.join(cls.folder, "nginx.conf"), "-g", "daemon off;"],
                                     stderr=subprocess.PIPE)
        deadline = time.monotonic() + PATIENCE
        while True:
            try:
                socket.create_connection(("127.0.0.1", cls.port), timeout=1).close()
                break
            except OSError:
                if cls.nginx.poll() is not None or time.monotonic() > deadline:
                    raise RuntimeError("nginx did not start: " + cls.nginx.stderr.read().decode())
                time.sleep(0.05)

    @classmethod
    def tearDownClass(cls):
        cls.nginx.terminate()
        cls.nginx.wait(PATIENCE)
        cls.nginx.stderr.close()
        for replica in cls.replicas:
            replica.stop()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def get(self, path, headers=None):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=PATIENCE)
        try:
            connection.request("GET", path, headers=headers or {})
            response = connection.getresponse()
            return response.status, {k.lower(): v for k, v in response.getheaders()}, response.read()
        finally:
            connection.close()

    def test_every_replica_answers_the_same(self):
        path = "/api/record?" + query([("preset", OCTAGON), ("set", "Edit9=4")])
        answered, bodies = set(), set()
        for _ in range(12):
            code, headers, body = self.get(path)
            self.assertEqual(200, code)
            answered.add(headers["x-replica"])
            bodies.add(body)
        self.assertEqual({"127.0.0.1:%d" % r.port for r in self.replicas}, answered)
        self.assertEqual(1, len(bodies))
        self.assertEqual(plan_run(["--preset", OCTAGON, "--set", "Edit9=4", "--record"])[1],
                         bodies.pop())

    def test_text_is_gzipped_and_the_page_files_cached(self):
        code, headers, body = self.get("/", {"Accept-Encoding": "gzip"})
        self.assertEqual((200, "gzip"), (code, headers.get("content-encoding")))
        self.assertIn(b"<!DOCTYPE html>", gzip.decompress(body))
        self.assertEqual("default-src 'self'", headers["content-security-policy"])
        code, headers, _ = self.get("/tavolux.js")
        self.assertEqual((200, "public, max-age=86400"), (code, headers["cache-control"]))
        self.assertEqual("nosniff", headers["x-content-type-options"])
        self.assertEqual(413, self.get_with_body(b"x" * (1024 * 1024 + 10)))

    def get_with_body(self, body):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=PATIENCE)
        try:
            connection.request("POST", "/api/record", body=body)
            return connection.getresponse().status
        finally:
            connection.close()

    def test_the_systemd_unit_verifies(self):
        analyze = shutil.which("systemd-analyze")
        if not analyze:
            self.skipTest("systemd-analyze is not installed")
        with open(os.path.join(PACKAGING, "systemd", "tavolux-serve@.service")) as f:
            unit = f.read().replace("/usr/bin/tavolux-serve", os.path.abspath(SERVE))
        folder = tempfile.mkdtemp(prefix="tavolux-unit-")
        try:
            path = os.path.join(folder, "tavolux-serve@8081.service")
            with open(path, "w") as f:
                f.write(unit)
            # The manual page it names is the package's, not yet installed here.
            done = subprocess.run([analyze, "verify", "--man=no", path], capture_output=True,
                                  text=True)
            self.assertEqual("", done.stderr.strip())
            self.assertEqual(0, done.returncode)
        finally:
            shutil.rmtree(folder)


if __name__ == "__main__":
    if not NGINX:
        print("skipped: nginx is not installed")
        sys.exit(SKIPPED)
    if not SERVE or not PLAN:
        print("skipped: TAVOLUX_SERVE and TAVOLUX_PLAN name the programs")
        sys.exit(SKIPPED)
    unittest.main()
