// The local store, in localStorage. Where the browser refuses that, nothing is found and nothing is saved.
const keyOf = (name) => `vuzido.store.${name}`;

export const storage = {
  load(name) {
    try {
      return localStorage.getItem(keyOf(name));
    } catch {
      return null;
    }
  },

  save(name, content) {
    try {
      localStorage.setItem(keyOf(name), content);
      return true;
    } catch {
      return false;
    }
  },

  setAside(name) {
    const content = this.load(name);
    if (content !== null && this.save(`${name}.unreadable-${Date.now()}`, content))
      localStorage.removeItem(keyOf(name));
  },
};
