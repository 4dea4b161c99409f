// Packs the game's content for the web page: node pack_content.mjs CONTENT GENERATED OUT
//
// The start pack holds what the intro and the menus need (scenes, settings, fonts, UI art,
// short sounds) but the menus' backgrounds and the music, two packs fetched right after the
// start; each chapter has a pack of its level files and thumbnails, fetched when the first
// is looked up, and one pack of pictures per level (see nextPictures). A pack is its files
// one after another; packs.json says where each file lies. Pack names carry a hash of their
// bytes, so a browser never mixes a cached old pack with a new build.
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, statSync, writeFileSync, mkdirSync, rmSync } from 'node:fs';
import { join, relative } from 'node:path';

const [contentDir, generatedDir, outDir] = process.argv.slice(2);
if (!outDir) {
  console.error('usage: node pack_content.mjs CONTENT GENERATED OUT');
  process.exit(2);
}

function walk(dir) {
  return readdirSync(dir).sort().flatMap((name) => {
    const p = join(dir, name);
    return statSync(p).isDirectory() ? walk(p) : [p];
  });
}

// Which pack a generated file goes to; null: not part of the page (the level makers' checks).
function packOf(rel) {
  const parts = rel.split('/');
  if (parts[0] === 'check' || parts.length === 1) return null;
  if (parts[0] === 'sounds' && parts[1].startsWith('music')) return 'music';
  // Full-screen backgrounds of the menus: the intro has its own, the rest come after it.
  if (parts[0] === 'ui' && /^bg_/.test(parts[1]) && !/^bg_intro\./.test(parts[1])) return 'backgrounds';
  if (parts[0] === 'levels') {
    const picture = /^(left|right)\./.test(parts[parts.length - 1]);
    return picture ? `levels-${parts[1]}-${parts[2]}-pictures` : `levels-${parts[1]}`;
  }
  return 'start';
}

const files = new Map();  // pack -> [[page path, disk path]]
const add = (pack, pagePath, disk) => {
  if (!files.has(pack)) files.set(pack, []);
  files.get(pack).push([pagePath, disk]);
};
for (const f of walk(contentDir)) add('start', '/content/' + relative(contentDir, f), f);
for (const f of walk(generatedDir)) {
  const rel = relative(generatedDir, f);
  const pack = packOf(rel);
  if (pack) add(pack, '/generated/' + rel, f);
}

// What a pack's arrival fetches next, in the background: a chapter's first level's
// pictures after its level files, each level's pictures the next level's, so the chapter's
// pictures stream in one level at a time while the one a player opens is fetched at once.
const levelNumber = (name) => Number(name.match(/^levels-.+-(\d+)-pictures$/)?.[1]);
function nextPictures(name) {
  const chapter = name.match(/^levels-(.+?)(?:-(\d+)-pictures)?$/);
  if (!chapter) return undefined;
  const after = chapter[2] ? Number(chapter[2]) : 0;
  const next = [...files.keys()]
    .filter((n) => n.startsWith(`levels-${chapter[1]}-`) && levelNumber(n) > after)
    .sort((a, b) => levelNumber(a) - levelNumber(b))[0];
  return next ? [next] : undefined;
}

rmSync(outDir, { recursive: true, force: true });
mkdirSync(outDir, { recursive: true });
const index = { start: 'start', prefetch: ['backgrounds', 'music'].filter((p) => files.has(p)), packs: {} };
for (const [name, list] of files) {
  const parts = [];
  const entries = [];
  let offset = 0;
  for (const [pagePath, disk] of list) {
    const bytes = readFileSync(disk);
    entries.push([pagePath, offset, bytes.length]);
    parts.push(bytes);
    offset += bytes.length;
  }
  const data = Buffer.concat(parts);
  const file = `${name}.${createHash('sha256').update(data).digest('hex').slice(0, 12)}.pack`;
  writeFileSync(join(outDir, file), data);
  const then = nextPictures(name);
  index.packs[name] = { file, size: data.length, files: entries, ...(then && { then }) };
}
writeFileSync(join(outDir, 'packs.json'), JSON.stringify(index));
const mb = (n) => (n / 1e6).toFixed(1) + ' MB';
console.log(`packs: ${files.size}, start ${mb(index.packs.start.size)}, all ` +
  mb(Object.values(index.packs).reduce((s, p) => s + p.size, 0)));
