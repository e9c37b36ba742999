'use strict';
// What the game asks of a phone's platform, in the page (web/host/WebBridge.cpp checks the links
// and prints the console lines): a link opens in a new tab, a shared text goes to the browser's
// share sheet or else to the clipboard.
class ZellrunBridge {
  // showNote(text, link) tells the player; link (optional) is an address to show as a link.
  constructor(showNote) {
    this.showNote = showNote;
  }

  openTab(url) {
    const opened = window.open(url, '_blank');
    if (opened) {
      opened.opener = null;
    } else {
      this.showNote('The browser kept the page from opening a new tab: ', url);
    }
  }

  share(text) {
    if (navigator.share) {
      navigator.share({ text }).catch(() => {});
    } else if (navigator.clipboard) {
      navigator.clipboard.writeText(text).then(() => this.showNote('Copied to the clipboard: ' + text),
        () => this.showNote('The clipboard refused the text: ' + text));
    } else {
      this.showNote(text);
    }
  }
}
