'use strict';
// The save folder in the browser's persistent storage: mounted on IndexedDB (the file system's
// IDBFS) and read back before the game starts. The game writes its files in memory, all or nothing
// (a temporary file renamed over the old one); sync() then writes the folder to IndexedDB in one
// transaction, so the stored save is either the new one whole or the previous one. The C++ host asks
// for a sync between frames when the folder changed (web/host/WebStorage.cpp). When the browser
// refuses storage the game still plays, and the page says that nothing will be kept.
class ZellrunStorage {
  // showNote(text) tells the player.
  constructor(folder, showNote) {
    this.folder = folder;
    this.showNote = showNote;
    this.fs = null;
    this.refused = '';   // the browser's reason, once storage was refused
    this.busy = false;
    this.again = false;  // a sync was asked for while one ran
    this.waiters = [];
    this.restored = null;  // the folder's files as read back at the start: name → bytes
  }

  // The folder's files, name → array of bytes.
  files() {
    const fs = this.fs;
    const found = {};
    for (const name of fs.readdir(this.folder)) {
      const path = this.folder + '/' + name;
      if (fs.isFile(fs.stat(path).mode)) found[name] = Array.from(fs.readFile(path));
    }
    return found;
  }

  refuse(error) {
    if (this.refused) return;
    this.refused = String(error && error.message ? error.message : error);
    this.showNote('Your progress cannot be kept: this browser refused the page its storage (' + this.refused +
      '). You can play, but nothing is saved once the page closes.');
  }

  // Makes the folder and reads it back from IndexedDB; calls done() either way.
  mount(fs, done) {
    this.fs = fs;
    fs.mkdir(this.folder);
    try {
      if (!window.indexedDB) throw new Error('IndexedDB is not available');
      fs.mount(fs.filesystems.IDBFS, {}, this.folder);
      fs.syncfs(true, (error) => {
        if (error) this.refuse(error);
        this.restored = this.files();
        done();
      });
    } catch (error) {
      this.refuse(error);
      done();
    }
  }

  sync() {
    if (this.refused || !this.fs) return;
    if (this.busy) {
      this.again = true;
      return;
    }
    this.busy = true;
    this.fs.syncfs(false, (error) => {
      this.busy = false;
      if (error) this.refuse(error);
      if (this.again && !this.refused) {
        this.again = false;
        this.sync();
        return;
      }
      this.again = false;
      for (const resolve of this.waiters.splice(0)) resolve();
    });
  }

  // Resolves once no sync runs or waits.
  idle() {
    return this.busy ? new Promise((resolve) => this.waiters.push(resolve)) : Promise.resolve();
  }
}
