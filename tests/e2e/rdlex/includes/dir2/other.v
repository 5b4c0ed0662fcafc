wire other_from_dir2;
