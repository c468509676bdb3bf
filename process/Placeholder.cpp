// process library
