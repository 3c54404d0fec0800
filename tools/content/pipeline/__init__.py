"""The content build: sources give steps, and the builder runs those whose results it has not cached."""
