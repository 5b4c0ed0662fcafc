`accelerate `autoexpand_vectornets `expand_vectornets `noaccelerate `noexpand_vectornets
`noremove_gatenames `noremove_netnames `nounconnected_drive `remove_gatenames `remove_netnames
`unconnected_drive pull1
`unconnected_drive weak0
`unconnected_drive
wire w;
