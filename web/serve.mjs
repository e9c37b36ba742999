// node web/serve.mjs --root SITE [--port N] [--host ADDRESS]: serves the page's folder on localhost
// (127.0.0.1 unless --host says otherwise) and prints its address. The browser tests start it on a
// free port through serveSite().
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.mp3': 'audio/mpeg',
  '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8',
  '.xml': 'application/xml; charset=utf-8',
  '.replay': 'text/plain; charset=utf-8',
};

// Serves the files under `root` (and under `extra`, a map of address prefix → folder, for the tests'
// replays) on `host`:`port` (0: any free one). Resolves to the listening server.
export function serveSite(root, { port = 0, host = '127.0.0.1', extra = {} } = {}) {
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    let base = root;
    let rest = path;
    for (const [prefix, folder] of Object.entries(extra)) {
      if (path.startsWith(prefix)) {
        base = folder;
        rest = path.slice(prefix.length);
      }
    }
    const folder = resolve(base);
    const file = resolve(join(folder, rest.endsWith('/') ? rest + 'index.html' : rest));
    if (!file.startsWith(folder + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': kTypes[extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache' });
      response.end(body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
  };
  const root = option('--root', null);
  if (!root) {
    console.error('usage: node web/serve.mjs --root SITE [--port N] [--host ADDRESS]');
    process.exit(2);
  }
  const server = await serveSite(root, { port: Number(option('--port', '8080')), host: option('--host', '127.0.0.1') });
  const { address, port } = server.address();
  console.log(`the game: http://${address}:${port}/`);
}
