// The ncurses terminal; written by the front-end work.
