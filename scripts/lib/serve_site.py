"""Serves one folder on 127.0.0.1: its files, never a listing of a folder.

The address is printed only once the port is ours; a port in use is one
line and status 1.
"""
import functools
import http.server
import sys


class FilesOnly(http.server.SimpleHTTPRequestHandler):
    def list_directory(self, path):
        self.send_error(404, "Not Found")
        return None


def main():
    site, port = sys.argv[1], int(sys.argv[2])
    handler = functools.partial(FilesOnly, directory=site)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    except OSError as e:
        print(f"serve-web: cannot serve on port {port} ({e.strerror}); "
              f"give another: scripts/serve-web PORT", file=sys.stderr)
        return 1
    print(f"serve-web: http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
