"""Each module here names its GROUP, "data" or "media", and yields its steps from `steps(cache)`."""
