wire other_from_dir1;
