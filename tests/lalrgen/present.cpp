namespace link_act {
void _present() {}
}  // namespace link_act
