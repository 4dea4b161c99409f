// Runs in the page before the game's main(): the persistent store folder and the content
// packs (scripts/web/pack_content.mjs writes packs.json and the packs).
//
// The data folder is an IndexedDB-backed file system at /persist: it is read back from the
// browser's storage before main() starts, and every fsync the store makes writes it out
// again before the fsync returns.
Module.dtPacks = (function () {
  var index = null;   // packs.json: {start, prefetch, packs: {name: {file, files: [[path, offset, size]], then}}}
  var owner = {};     // content path ("levels/x/1/left.png") -> the pack holding it
  var state = {};     // pack name -> "loaded", or the promise of its fetch

  function unpack(name, buffer) {
    index.packs[name].files.forEach(function (f) {
      var path = f[0];
      FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
      FS.writeFile(path, new Uint8Array(buffer, f[1], f[2]));
    });
    state[name] = 'loaded';
  }

  function download(file) {
    return fetch(file).then(function (r) {
      if (!r.ok) throw new Error('HTTP ' + r.status);
      return r.arrayBuffer();
    });
  }

  // The pack's fetch (started once); resolves to 0, or -1 when it cannot be had (it is
  // tried again on the next look-up).
  function fetchPack(name) {
    if (state[name] === 'loaded') return Promise.resolve(0);
    if (state[name]) return state[name];
    var pack = index.packs[name];
    state[name] = download(pack.file).then(function (buffer) {
      unpack(name, buffer);
      (pack.then || []).forEach(fetchPack);  // what is likely needed next, in the background
      return 0;
    }).catch(function (e) {
      console.error('doubletake: cannot fetch the content pack ' + pack.file + ': ' + e);
      delete state[name];
      return -1;
    });
    return state[name];
  }

  // The index and the start pack are fetched as soon as the script runs, while the
  // WebAssembly module still downloads; the start pack is unpacked once the file system is
  // there (in preRun).
  var started = fetch('packs.json', {cache: 'no-cache'}).then(function (r) {
    if (!r.ok) throw new Error('packs.json: HTTP ' + r.status);
    return r.json();
  }).then(function (json) {
    index = json;
    Object.keys(index.packs).forEach(function (name) {
      index.packs[name].files.forEach(function (f) { owner[f[0].replace(/^\/[^/]+\//, '')] = name; });
    });
    return download(index.packs[index.start].file);
  });

  return {
    // Resolves once the start pack is in the file system.
    start: function () {
      return started.then(function (buffer) { unpack(index.start, buffer); });
    },
    // What comes right after the start (the frame loop calls it once the first frame is
    // drawn, so it does not compete with what the intro needs).
    prefetch: function () { (index.prefetch || []).forEach(fetchPack); },
    missing: function (path) {
      var name = owner[path];
      if (!name || state[name] === 'loaded') return false;
      fetchPack(name);
      return true;
    },
    fetchFor: function (path) { return fetchPack(owner[path]); },
    loaded: function () { return Object.keys(state).filter(function (n) { return state[n] === 'loaded'; }); },
  };
})();

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/persist');
  FS.mount(IDBFS, {}, '/persist');
  ENV.XDG_DATA_HOME = '/persist';
  ENV.SDL_VIDEODRIVER = 'emscripten';
  addRunDependency('dt-store');
  FS.syncfs(true, function (err) {
    if (err) console.error('doubletake: cannot read the saved progress: ' + err);
    removeRunDependency('dt-store');
  });
  addRunDependency('dt-start-pack');
  Module.dtPacks.start().then(function () {
    removeRunDependency('dt-start-pack');
  }, function (e) {
    Module.setStatus && Module.setStatus('Cannot load the game: ' + e.message);
    console.error('doubletake: ' + e);
  });
});
